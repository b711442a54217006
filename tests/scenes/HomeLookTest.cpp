// The home screen as a player meets it: what a locked level's card says and the question
// before gems are spent, the pop-ups that cover what lies under them, the rating question
// that is seen before a match starts, and the count of players online.
#include <gtest/gtest.h>

#include "platform/io/PlayerPrefs.h"
#include "scenes/HomeWorld.h"

namespace {

// A wrong path gives "(none)", which fails a comparison visibly and differs from a label that is
// present but empty.
std::string TextAt(HomeWorld& w, const std::string& path) {
    tw::GameObject* obj = w.Object(path);
    tw::Text* text = obj ? obj->GetComponent<tw::Text>() : nullptr;
    return text ? text->text : "(none)";
}

// Lives left on level 0 make it count as won, which the Paris card mentions. The gems are followed
// through both answers: 10 at the start, still 10 after No, and 10 - 3 = 7 after Yes.
TEST(HomeLook, ALockedCardSaysWhatOpeningItCostsAndGemsGoOnlyAfterAYes) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.levelOptions[0].left_lives = 3; });
    ASSERT_TRUE(w.Launch());
    const LevelPannelPrefab& paris = *w.Levels().Panel(1);
    EXPECT_EQ(paris.lock_text->text,
              "Open for 3 gems\nWashington, D.C is won: gems open the next level");
    EXPECT_EQ(w.Levels().Panel(2)->lock_text->text,
              "Open for 6 gems\nLevels after the first open with gems");
    EXPECT_EQ(w.Levels().Panel(0)->lock_text->text, "") << "an open level says nothing";

    // The unlock button and current_sbd() both go by the level selected in the carousel, so Paris
    // has to be selected before either is used.
    w.Select(1);
    Tap(w, "Canvas/HomePanel/UnlockButton");
    w.world.RunFor(0.5);
    ASSERT_TRUE(w.Active("PopupCanvas/UnlockConfirm"));
    EXPECT_EQ(TextAt(w, "PopupCanvas/UnlockConfirm/Text"), "Open Paris for 3 gems?");
    EXPECT_EQ(w.Profile().playerGem, 10) << "nothing is spent before the answer";
    Tap(w, "PopupCanvas/UnlockConfirm/No");
    w.world.RunFor(0.5);
    EXPECT_FALSE(w.Active("PopupCanvas/UnlockConfirm"));
    EXPECT_EQ(w.Profile().playerGem, 10);
    EXPECT_FALSE(w.Levels().current_sbd()->unlocked);

    // The question must come up again after a No, because the refusal left the level locked.
    Tap(w, "Canvas/HomePanel/UnlockButton");
    w.world.RunFor(0.5);
    Tap(w, "PopupCanvas/UnlockConfirm/Yes");
    w.world.RunFor(0.5);
    EXPECT_EQ(w.Profile().playerGem, 7);
    EXPECT_TRUE(w.Levels().current_sbd()->unlocked);
    EXPECT_FALSE(w.Active("PopupCanvas/UnlockConfirm"));
    EXPECT_FALSE(paris.lock_indicator->activeSelf());
}

TEST(HomeLook, TheLockShadesTheWholeCardAndTheCompletedTickKeepsClearOfTheName) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.levelOptions[0].left_lives = 3; });
    ASSERT_TRUE(w.Launch());
    w.Frames(2);
    auto rect = [](const tw::Ref<tw::GameObject>& obj) { return tw::Layout::WorldRect(obj.get()); };
    const LevelPannelPrefab& paris = *w.Levels().Panel(1);
    const tw::Rect card = tw::Layout::WorldRect(paris.background_image->gameObject());
    const tw::Rect lock = rect(paris.lock_indicator);
    // Sizes must be exactly equal; the position is not compared.
    EXPECT_EQ(std::make_pair(lock.w, lock.h), std::make_pair(card.w, card.h))
        << "no square of shade with the landmark's base cut below it";
    EXPECT_EQ(paris.lock_indicator->GetComponent<tw::Image>()->sprite,
              paris.background_image->sprite)
        << "the shade has the card's rounded shape";

    const LevelPannelPrefab& first = *w.Levels().Panel(0);
    // The tick shows because level 0 was stored with lives left. If it were hidden, the overlap
    // check below would prove nothing.
    ASSERT_TRUE(first.completion_indicator->activeSelf());
    const tw::Rect tick = rect(first.completion_indicator);
    const tw::Rect name = tw::Layout::WorldRect(first.title_text->gameObject());
    // Two rectangles are apart when one lies wholly past an edge of the other on either axis, so
    // one true condition is enough. Touching edges pass: a tick from y 10 with height 20 and a
    // name starting at y 30 do not overlap.
    EXPECT_TRUE(tick.y + tick.h <= name.y || tick.y >= name.y + name.h ||
                tick.x >= name.x + name.w || tick.x + tick.w <= name.x)
        << "the tick and the level's name do not overlap";
}

// One gem is short of both prices seen in the first test, 3 and 6. Message() runs 40 frames before
// it reads the line, so a question that opened a little late would still be caught by the next
// check.
TEST(HomeLook, TooFewGemsSaySoWithoutAQuestion) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.playerGem = 1; });
    ASSERT_TRUE(w.Launch());
    w.Select(1);
    Tap(w, "Canvas/HomePanel/UnlockButton");
    EXPECT_EQ(w.Message(), "Not enough gems!");
    EXPECT_FALSE(w.Active("PopupCanvas/UnlockConfirm"));
    EXPECT_EQ(w.Profile().playerGem, 1);
}

TEST(HomeLook, APopUpOverTheSettingsDimsThemAndTheResetWarningIsWhole) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    // Later siblings are drawn over earlier ones, so a higher index means nearer the player. The
    // paths compared are all direct children of PopupCanvas; indices under different parents would
    // say nothing. The object must exist, as the result of the lookup is used unchecked.
    auto index = [&](const char* path) { return w.Object(path)->SiblingIndex(); };
    Tap(w, "Canvas/TopBar/SettingsButton");
    w.world.RunFor(0.3);
    ASSERT_TRUE(w.Active("PopupCanvas/SettingsDim"));
    EXPECT_LT(index("PopupCanvas/SettingsDim"), index("PopupCanvas/Settings"));

    Tap(w, "PopupCanvas/Settings/Reset");
    w.world.RunFor(0.3);
    ASSERT_TRUE(w.Active("PopupCanvas/ResetConfirmDim"));
    // The whole order is settings dim, settings, reset dim, reset question. A dim placed below the
    // settings would leave them bright behind the question.
    EXPECT_GT(index("PopupCanvas/ResetConfirmDim"), index("PopupCanvas/Settings"))
        << "the settings behind the question are dimmed";
    EXPECT_GT(index("PopupCanvas/ResetConfirm"), index("PopupCanvas/ResetConfirmDim"));
    // The warning is spread over three text objects, so they are joined with spaces and compared
    // as one sentence run.
    EXPECT_EQ(TextAt(w, "PopupCanvas/ResetConfirm/Text") + " " +
                  TextAt(w, "PopupCanvas/ResetConfirm/Text2") + " " +
                  TextAt(w, "PopupCanvas/ResetConfirm/Text3"),
              "All your progress will be lost: levels, coins, gems and rewards. This cannot be "
              "undone.");
    // Answering No keeps the profile and leaves the settings open for the language tap that
    // follows.
    Tap(w, "PopupCanvas/ResetConfirm/No");
    w.world.RunFor(0.5);

    Tap(w, "PopupCanvas/Settings/Language");
    w.world.RunFor(0.5);
    ASSERT_TRUE(w.Active("PopupCanvas/LanguagePanel"));
    EXPECT_GT(index("PopupCanvas/LanguageDim"), index("PopupCanvas/Settings"));
    // The chooser hides the settings card entirely rather than stacking over it.
    const tw::Rect chooser = tw::Layout::WorldRect(w.Object("PopupCanvas/LanguagePanel"));
    // The chooser must contain the settings card on all four sides; equal edges are enough.
    const tw::Rect settings = tw::Layout::WorldRect(w.Object("PopupCanvas/Settings"));
    EXPECT_LE(chooser.x, settings.x);
    EXPECT_LE(chooser.y, settings.y);
    EXPECT_GE(chooser.x + chooser.w, settings.x + settings.w);
    EXPECT_GE(chooser.y + chooser.h, settings.y + settings.h);
}

TEST(HomeLook, TheRatingQuestionIsSeenBeforeTheMatchAndTheNextPressPlays) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    // One match has been played (the game screen counts them).
    tw::PlayerPrefs::SetInt("GamePlayCount", 1);
    Tap(w, "Canvas/HomePanel/PlayButton");
    // Six seconds is far longer than the 1.5 allowed for the search after the second press, so a
    // search that was merely delayed by the question would show up here.
    w.world.RunFor(6);
    EXPECT_TRUE(w.Active("PopupCanvas/RatePanel/AskToRate"));
    EXPECT_FALSE(w.Active("SearchCanvas/OpponentSearch")) << "no search covers the question";
    EXPECT_EQ(tw::World::Current().ActiveScene().name, "MainPage");
    Tap(w, "PopupCanvas/RatePanel/AskToRate/Card/Later");
    w.Frames(2);
    EXPECT_FALSE(w.Active("PopupCanvas/RatePanel/AskToRate"));
    Tap(w, "Canvas/HomePanel/PlayButton");
    w.world.RunFor(1.5);
    EXPECT_TRUE(w.Active("SearchCanvas/OpponentSearch"));
    // The two presses together raise the count by one, from 1 to 2.
    EXPECT_EQ(tw::PlayerPrefs::GetInt("GamePlayCount"), 2);
}

TEST(HomeLook, ThePlayersOnlineStayTheSameForTheRun) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    const std::string first = TextAt(w, "Canvas/HomePanel/PlayersOnlineRow/PlayersOnline");
    // The label must begin with digits: std::stoi throws otherwise, and the test fails there.
    const int n = std::stoi(first);
    EXPECT_TRUE(n >= 1000 && n <= 1999) << n;
    for (int visit = 0; visit < 3; ++visit) {
        // Loading the scene again within the same world rebuilds the home screen without a new
        // launch. A number drawn afresh on each visit would almost surely differ from the first in
        // one of the three rounds.
        w.world.LoadScene("MainPage");
        w.world.RunFor(0.5);
        EXPECT_EQ(TextAt(w, "Canvas/HomePanel/PlayersOnlineRow/PlayersOnline"), first) << visit;
    }
}

}  // namespace
