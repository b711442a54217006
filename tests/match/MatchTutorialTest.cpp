// The first, tutorial match: its texts, the forgiven mistakes and the back button.
#include "match/MatchWorld.h"
#include "platform/engine/Tween.h"
#include "platform/services/Analytics.h"

namespace {

// Goes through everything sent so far and compares names only, so a result of 1 means the event
// went out exactly once up to that point.
int Count(const std::string& event) {
    int n = 0;
    for (const auto& e : tw::Analytics::Sent())
        n += e.name == event;
    return n;
}

// Gives the lowest crossed index, or -1 when nothing is crossed, so it names the tapped option for
// certain only while a single cross is showing.
int TappedCrossed(const gameplay& q) {
    for (int i = 0; i < 4; ++i)
        if (q.answerCross[i]->activeSelf())
            return i;
    return -1;
}

// The player stands at step 0 and so cannot be ahead of the opponent, which makes each mistake
// here free. Forgiving leaves the step alone: after two mistakes and one right answer the ladder
// stands at 1.
TEST(MatchTutorial, AWrongAnswerBeforePassingTheOpponentIsForgivenAndTheTimerGoesOn) {
    MatchWorld w;
    w.OpenMatch(0);
    EXPECT_TRUE(w.Active("Canvas/TutorialPanel"));
    EXPECT_EQ(w.controller().tutorialText->text,
              "Answer as many questions as you can to beat your opponent and claim your rewards.");
    EXPECT_EQ(Count("Tutorial End"), 1);
    EXPECT_FALSE(w.Active("Canvas/TopBar/BackButton"));
    // The options wait under the panel until it is closed.
    w.world.RunFor(4);
    // Four seconds are longer than the three-second countdown, so it is the panel that still holds
    // the options and the full 20 seconds.
    EXPECT_FALSE(OptionsTakeTaps(w.questions()));
    EXPECT_EQ(w.controller().totaltimeavailable(), 20);
    w.Run("tap Canvas/TutorialPanel/Card/OkButton");
    w.world.RunFor(3.5);
    gamemanagermain& gm = w.controller();
    gameplay& q = w.questions();
    // The clock starts when the panel closes: 3.5 s later three whole seconds are gone, and 20 - 3
    // = 17.
    ASSERT_EQ(gm.totaltimeavailable(), 17);

    w.AnswerWrong();
    EXPECT_TRUE(w.Active("Canvas/FirstMistakePanel"));
    EXPECT_TRUE(gm.Pause());
    EXPECT_FALSE(tw::AdNetwork::Showing());  // no advert for this chance
    const int tapped = TappedCrossed(q);
    ASSERT_GE(tapped, 0);
    EXPECT_FALSE(q.FlagButtonMode3[tapped]->interactable);
    w.world.RunFor(1.1);
    // The tapped option fades even while the match is on hold; the other three stay open for the
    // next try.
    EXPECT_NEAR(q.buttoncanvasGroupMode3[tapped]->alpha, 0.2f, 1e-3);
    for (int i = 0; i < 4; ++i) {
        if (i != tapped) {
            EXPECT_TRUE(q.FlagButtonMode3[i]->interactable) << i;
        }
    }
    EXPECT_EQ(gm.totaltimeavailable(), 17);

    w.Run("tap Canvas/FirstMistakePanel/Card/OkButton");
    EXPECT_FALSE(w.Active("Canvas/FirstMistakePanel"));
    EXPECT_FALSE(gm.Pause());
    // The half-used second is dropped, so 17 becomes 16 with the tap itself. There is no wait
    // after this panel, as there is after an advert.
    EXPECT_EQ(gm.totaltimeavailable(), 16);
    EXPECT_EQ(Count("Another chance on first match"), 1);

    // Every wrong answer until the opponent is passed is forgiven.
    w.AnswerWrong();
    EXPECT_TRUE(w.Active("Canvas/FirstMistakePanel"));
    w.Run("tap Canvas/FirstMistakePanel/Card/OkButton");
    w.AnswerRight();
    // Just over the roughly two seconds between a final answer and the ladder's move.
    w.world.RunFor(2.1);
    EXPECT_EQ(w.ladder().currentPos(), 1);
}

// Follows one tutorial match through its three texts. Stored preferences mark the later two as
// shown, and once the opponent is passed mistakes are no longer free.
TEST(MatchTutorial, TheTutorialTextsShowOnceAndPassingTheOpponentEndsTheTutorial) {
    MatchWorld w;
    w.OpenMatch(0);
    w.Run("tap Canvas/TutorialPanel/Card/OkButton");
    w.UntilAnswerable();
    // Passing means going beyond the opponent, so with 5 here the tutorial goes on at step 5 and
    // ends at step 6.
    w.state().opponent = 5;
    w.AnswerRight();
    w.Continue();
    EXPECT_TRUE(w.Active("Canvas/TutorialPanel"));
    EXPECT_EQ(w.controller().tutorialText->text,
              "If you are having trouble answering, you can use a lifeline for assistance.");
    EXPECT_EQ(tw::PlayerPrefs::GetInt("IsTutorialShown1"), 1);
    w.Run("tap Canvas/TutorialPanel/Card/OkButton");
    // One step is already climbed, so five more right answers reach 6. The last one skips Continue
    // to leave the ladder open for the checks below.
    for (int step = 1; step < 6; ++step) {
        w.AnswerRight();
        if (step < 5)
            w.Continue();
    }
    // Passing the opponent at step 6: the "Win" ribbon at once, the last text 1.4 s later.
    ASSERT_TRUE(w.world.RunUntil([&] { return w.ladder().currentPos() == 6; }, 3));
    EXPECT_TRUE(w.Active("Canvas/LadderPanel/Header/WinRibbon"));
    EXPECT_TRUE(w.controller().Win());
    EXPECT_FALSE(w.Active("Canvas/TutorialPanel"));
    // Only just past the 1.4 s delay, so a text that came noticeably later would fail.
    w.world.RunFor(1.45);
    EXPECT_TRUE(w.Active("Canvas/TutorialPanel"));
    EXPECT_EQ(w.controller().tutorialText->text,
              "Great! You've beaten your opponent. Complete the level to earn level rewards.");
    EXPECT_EQ(tw::PlayerPrefs::GetInt("IsTutorialShown"), 1);
    EXPECT_EQ(Count("Tutorial Start"), 1);
    w.Run("tap Canvas/TutorialPanel/Card/OkButton");
    // Past the opponent a wrong answer is final: no rewarded ad is loaded.
    w.Continue();
    w.AnswerWrong();
    // Both offers are ruled out: at step 6 against 5 the free one has ended, and the other needs
    // an advert ready.
    EXPECT_FALSE(w.Active("Canvas/FirstMistakePanel"));
    EXPECT_FALSE(w.Active("Canvas/TryAgainPanel"));
    EXPECT_EQ(w.ladder().PlayerRoundResult(), AnswerResult::Wrong);
    // The back button, hidden when this first match opened, is there again once the tutorial is
    // over.
    EXPECT_TRUE(w.Active("Canvas/TopBar/BackButton"));
}

}  // namespace
