// The game screen as its builder lays it out, and the first run's way into the tutorial match.
#include <algorithm>
#include <cmath>
#include <set>

#include "match/MatchWorld.h"
#include "match/MultiPLayerSuffler.h"
#include "match/TipsManager.h"
#include "scenes/Art.h"
#include "scenes/game/MatchEditorData.h"

namespace {

// The tutorial is marked done before the match opens, because the tutorial panel is expected to be
// hidden further down. The checks read the screen as it stands on opening, before any answer is
// given.
TEST(MatchScreen, TheMatchObjectCarriesTheThreeComponentsAndTheScreenItsParts) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch();
    tw::GameObject* match = tw::Find("gamemanager");
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->tag, "GameManager");
    EXPECT_NE(match->GetComponent<gameplay>(), nullptr);
    EXPECT_NE(match->GetComponent<gamemanagermain>(), nullptr);
    EXPECT_NE(match->GetComponent<MillionThemeHandler>(), nullptr);
    EXPECT_EQ(w.ads->gameManagerMainObj.get(), match);

    MillionThemeHandler& ladder = w.ladder();
    // Starts far below any screen position, so the first rung passes wherever it lies. Each rung's
    // height then becomes the floor for the next, and two rungs at the same height fail.
    float below = -1e9f;
    for (int k = 0; k < 14; ++k) {
        QuestionButton* rung = ladder.currentLevelButtons[k].get();
        // An assertion that ends the test, since the lines after it read through the pointer.
        ASSERT_NE(rung, nullptr) << k;
        ASSERT_TRUE(rung->ParentImage && rung->DollarAmount && rung->CoinImage && rung->CoinAmount);
        // World heights share one scale, so the comparison holds whatever parent each rung is laid
        // out under.
        const float y = tw::Layout::WorldPosition(rung->gameObject()).y;
        EXPECT_GT(y, below) << "rung " << k << " sits above the one before";
        below = y;
    }
    EXPECT_EQ(ladder.currentLevelButtons[0]->DollarAmount->text, "$ 500");
    EXPECT_EQ(ladder.currentLevelButtons[13]->DollarAmount->text, "$ 1,000,000");
    EXPECT_EQ(ladder.currentLevelButtons[13]->CoinAmount->text, "1000");
    // After the loop, below holds the height of rung 13, the top one, so the final button has to
    // stand higher than the whole ladder.
    EXPECT_GT(tw::Layout::WorldPosition(ladder.finalLevelBtn.get()).y, below);
    EXPECT_TRUE(ladder.currentPosImg && ladder.currentOpponentPosImg);
    EXPECT_FALSE(ladder.PlayerCorMisObj->activeSelf());
    EXPECT_FALSE(ladder.OpponentCorMisObj->activeSelf());

    gamemanagermain& gm = w.controller();
    EXPECT_EQ(gm.timerObjects.size(), 20u);
    // Every panel the match's operations show is on the screen: one left unset makes its
    // operation do nothing (playing again once showed no opponent search).
    const std::pair<const char*, tw::GameObject*> wired[] = {
        {"opponentSearchPanel", gm.opponentSearchPanel.get()},
        {"pausePanel", gm.pausePanel.get()},
        {"backbtn", gm.backbtn.get()},
        {"FirstMistake", gm.FirstMistake.get()},
        {"tryAgainPanel", gm.tryAgainPanel.get()},
        {"tutorialPanel", gm.tutorialPanel.get()},
        {"countdownPanel", gm.countdownPanel.get()},
        {"coinPanel", gm.coinPanel.get()},
        {"lifelinePanel", gm.lifelinePanel.get()},
        {"audienceVotePanel", gm.audienceVotePanel.get()},
        {"expertAnswerPanel", gm.expertAnswerPanel.get()},
        {"lifelineAdsPanel", gm.lifelineAdsPanel.get()},
        {"hintsPanel", gm.hintsPanel.get()},
        {"dimmingBackground", gm.dimmingBackground.get()},
        {"GameOverPanel", gm.GameOverPanel.get()},
        {"luckyWheelPanel", gm.luckyWheelPanel.get()},
        {"ratingPanel", gm.ratingPanel.get()},
        {"insufficientGemPanel", gm.insufficientGemPanel.get()},
        {"ReturnPanel", w.questions().ReturnPanel.get()},
        {"InsufficientCoinPanel", w.questions().InsufficientCoinPanel.get()},
        {"ReMatchPanel", w.questions().ReMatchPanel.get()},
        {"HighScorePanel", w.questions().HighScorePanel.get()},
    };
    // Expectations rather than assertions, so one run names every panel that is unset, not just
    // the first.
    for (const auto& [field, obj] : wired)
        EXPECT_NE(obj, nullptr) << field;
    // The pointer is tested again because the loop above reports a missing panel without ending
    // the test.
    EXPECT_TRUE(gm.opponentSearchPanel &&
                gm.opponentSearchPanel->GetComponent<MultiPLayerSuffler>())
        << "the search of a new match";
    gameplay& q = w.questions();
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        tw::GameObject* option = q.FlagButtonMode3[i]->gameObject();
        EXPECT_EQ(option->FindChild("Letter/Text")->GetComponent<tw::Text>()->text, letters[i]);
        EXPECT_FALSE(q.answerTick[i]->activeSelf());
        EXPECT_FALSE(q.answerCross[i]->activeSelf());
        // The image kept for option i must be the very graphic its button targets, so that a
        // colour set through either one lands on the same picture.
        EXPECT_EQ(q.ButtonImageMode3[i].get(), q.FlagButtonMode3[i]->targetGraphic.get());
    }
    for (const char* hidden :
         {"Canvas/TutorialPanel", "Canvas/FirstMistakePanel", "Canvas/TryAgainPanel",
          "Canvas/ReturnPanel", "Canvas/Celebration", "Canvas/LadderPanel/ContinuePanel"})
        EXPECT_FALSE(w.Active(hidden)) << hidden;
    for (const char* shown : {"Canvas/LadderPanel", "Canvas/LadderPanel/CountdownPanel",
                              "Canvas/TopBar/CoinPanel", "Canvas/TopBar/BackButton"})
        EXPECT_TRUE(w.Active(shown)) << shown;
    EXPECT_EQ(q.levelnametoptext->text, "Test Level");
    // Every clip the designer's values name is in the asset folder.
    for (size_t i = 1; i < gm.clips.size(); ++i)
        EXPECT_NE(gm.clips[i], nullptr) << "clip " << i;
    for (const auto& clip :
         {gm.musicClip, gm.coinClip, gm.winClip, gm.loseClip, gm.ladderCompleteClip})
        EXPECT_NE(clip, nullptr);
}

// The names and pictures are put into the manager before the match opens, and both places that
// show a player are then compared with that single source, not with each other.
TEST(MatchScreen, TheQuestionScreenAndTheLadderShowTheSamePlayersByName) {
    MatchWorld w;
    w.TutorialDone();
    // The search's choices: pictures that no screen of the builder shows by itself.
    w.manager->playerName = "Amira";
    w.manager->playerProfileIcon = art::Picture("m5");
    w.manager->opponentName = "Jonas Berg";
    w.manager->opponentIcon = art::Picture("f3");
    // Without this, a picture that failed to load would be null, and a null sprite on the screen
    // would count as equal to it.
    ASSERT_TRUE(w.manager->playerProfileIcon && w.manager->opponentIcon);
    w.OpenMatch();
    // A path that leads nowhere gives null, which fails the comparison with the pictures already
    // known to be set.
    auto sprite = [&](const char* path) {
        tw::GameObject* obj = w.Object(path);
        return obj ? obj->GetComponent<tw::Image>()->sprite : nullptr;
    };
    // A missing object gives a text that matches neither name, so the failure message shows it
    // instead of the test stopping on a null pointer.
    auto text = [&](const char* path) {
        tw::GameObject* obj = w.Object(path);
        return obj ? obj->GetComponent<tw::Text>()->text : "(none)";
    };
    for (const char* path : {"Canvas/MatchScreen/QuestionPanel/Players/PlayerAvatar",
                             "Canvas/LadderPanel/Header/PlayerIcon"})
        EXPECT_EQ(sprite(path), w.manager->playerProfileIcon) << path;
    for (const char* path : {"Canvas/MatchScreen/QuestionPanel/Players/OpponentAvatar",
                             "Canvas/LadderPanel/Header/OpponentIcon"})
        EXPECT_EQ(sprite(path), w.manager->opponentIcon) << path;
    EXPECT_EQ(text("Canvas/MatchScreen/QuestionPanel/Players/PlayerAvatar/Name"), "Amira");
    EXPECT_EQ(text("Canvas/LadderPanel/Header/PlayerName"), "Amira");
    EXPECT_EQ(text("Canvas/MatchScreen/QuestionPanel/Players/OpponentAvatar/Name"), "Jonas Berg");
    EXPECT_EQ(text("Canvas/LadderPanel/Header/OpponentName"), "Jonas Berg");
}

// The contrast of two colours as the readability guidelines of the web define it.
double Contrast(tw::Color a, tw::Color b) {
    auto luminance = [](tw::Color c) {
        auto channel = [](float v) {
            // Undoes the gamma curve of a channel between 0 and 1: 0.5 becomes (0.555 / 1.055) to
            // the power 2.4, about 0.214. Very dark values take the straight line instead.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0. Alpha is not read, so the
        // result holds for opaque colours.
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour is put on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(MatchScreen, TheRightAnswerReadsClearlyAndKeepsItsTick) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch();
    w.UntilAnswerable();
    // Copied before the answer is given, so the checks below stay with this question's option even
    // if the member changes afterwards.
    const int right = w.questions().rightanswerbutton;
    w.AnswerRight();
    const tw::Color face = w.questions().ButtonImageMode3[right]->color;
    const tw::Color text = w.questions().FlagAnswerTextMode3[right]->color;
    // 4.5 to 1 is the least contrast the guidelines ask of normal-sized text at level AA.
    EXPECT_GE(Contrast(face, text), 4.5) << "the right option's words on its face";
    EXPECT_TRUE(w.questions().answerTick[right]->activeSelf());
}

TEST(MatchScreen, TheDesignersTipsShowOneAtATime) {
    const MatchEditorData data = LoadMatchEditorData();
    ASSERT_FALSE(data.tips.empty());
    // Which tip comes up is left open: the test only asks that the whole label is one of the
    // designer's tips, so two tips run together would not be found.
    const std::set<std::string> tips(data.tips.begin(), data.tips.end());
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch();
    tw::GameObject* tip = w.Object("Canvas/LadderPanel/CountdownPanel/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tips.count(tip->GetComponent<tw::Text>()->text));
    // Leaving takes two taps in this order: the back arrow brings up the pause panel, and its
    // leave button brings up the return panel that holds the second tip.
    w.Run("tap Canvas/TopBar/BackButton");
    w.Run("tap Canvas/PausePanel/Card/LeaveButton");
    tw::GameObject* leaving = w.Object("Canvas/ReturnPanel/Tip");
    EXPECT_TRUE(tips.count(leaving->GetComponent<tw::Text>()->text));
    // The loading dots of the way home come one after another.
    std::vector<bool> dots;
    for (int i = 0; i < 3; ++i)
        dots.push_back(w.Active("Canvas/ReturnPanel/Dots/Dot" + std::to_string(i)));
    // Read before any further time is run, when only the first dot may show.
    EXPECT_EQ(dots, (std::vector<bool>{true, false, false}));
    w.world.RunFor(0.45);
    EXPECT_TRUE(w.Active("Canvas/ReturnPanel/Dots/Dot2"));
}

TEST(MatchEntry, TheFirstRunOpensTheTutorialMatchByItself) {
    MatchWorld w;
    w.play->first_load = true;
    w.world.LoadScene("MainPage");
    // Nothing is tapped here: the home scene has to move on by itself within 15 seconds of the
    // world's time.
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "GamePage"; }, 15));
    EXPECT_FALSE(w.play->first_load);
    // The index lies 1000 above the level number: level 0 gives 1000 here, and the new player's
    // journey expects 1001 for level 1.
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1000);
    EXPECT_EQ(w.play->currentLevelNumber, 0);
    EXPECT_EQ(w.manager->current_level_name, "Washington, D.C");
    // The default of -1 tells a stored 0 from a key that was never written, so this passes only if
    // the entry wrote the 0.
    EXPECT_EQ(tw::PlayerPrefs::GetInt("IsTutorialShown", -1), 0);
    // The wait above ends as soon as the scene's name changes, so one more frame is run before the
    // panel is looked for.
    w.world.Tick();
    EXPECT_TRUE(w.Active("Canvas/TutorialPanel"));
    EXPECT_EQ(w.questions().StatementQuestionList.front()->difficulty, -1);
}

}  // namespace
