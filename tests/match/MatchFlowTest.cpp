// Whole matches played through the automation script, as a bot or a player would.
#include <functional>

#include "match/MatchWorld.h"
#include "platform/services/Analytics.h"

namespace {

// Looks through the events recorded so far for one of this name. It tells neither how often nor
// when the event was sent.
bool Sent(const std::string& name) {
    for (const auto& e : tw::Analytics::Sent())
        if (e.name == name)
            return true;
    return false;
}

TEST(MatchFlow, FourteenRightAnswersClimbToTheTopCelebrateAndLeaveForHome) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(3);
    w.UntilAnswerable();
    for (int step = 0; step < 14; ++step) {
        SCOPED_TRACE(step);
        // The question on screen has to be the list's entry at the same index, so the deck is
        // played in order, with no question skipped or repeated after a continue tap.
        EXPECT_EQ(w.questions().StatementOnScreen(), w.questions().StatementQuestionList[step]);
        w.AnswerRight();
        // After the fourteenth answer there is no next question to continue to; the celebration
        // takes over.
        if (step < 13)
            w.Continue();
    }
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/Celebration"); }, 3));
    EXPECT_EQ(w.ladder().currentPos(), 14);
    EXPECT_TRUE(w.controller().Win());
    EXPECT_TRUE(Sent("MillionWon"));
    // Passing the opponent and the top each vibrate the phone.
    EXPECT_EQ(tw::Vibration::Count(), 2);
    EXPECT_EQ(w.questions().correctQuestions, 14);
    EXPECT_EQ(matchlinks::CorrectQuestions(), 14);
    EXPECT_EQ(w.controller().coinsEarnedInGamePlay(), 140);
    // The celebration lasts 11 s, then the end sequence (here with a first best score) leads
    // to the results and home.
    w.world.RunFor(10.5);
    // The wait for the celebration stops on the tick that shows it, so the 10.5 s count from its
    // start. With the wait of at most 1 s below, it has to end between 10.5 and 11.5 s.
    EXPECT_TRUE(w.Active("Canvas/Celebration"));
    EXPECT_FALSE(w.Active("Canvas/HighScorePanel"));
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/HighScorePanel"); }, 1));
    EXPECT_FALSE(w.Active("Canvas/Celebration"));
    w.Run("tap Canvas/HighScorePanel/Card/CloseButton");
    EXPECT_TRUE(w.Active("Canvas/ReturnPanel"));
    w.ResultsThenHome();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 10));
    EXPECT_EQ(matchlinks::GamePlayedCount(), 1);
}

TEST(MatchFlow, AWrongAnswerAtAChosenStepEndsTheClimbThere) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(5);
    w.UntilAnswerable();
    // Set above the three right answers to come, so the match ends as a loss and the lost ribbon
    // can be checked.
    w.state().opponent = 6;
    w.Climb(3);
    gameplay& q = w.questions();
    // Read before the answer is given, so that the marks below are compared with the question that
    // was answered.
    const int right = q.rightanswerbutton;
    w.AnswerWrong();
    // AnswerWrong does not say which button it tapped. The cross gives it away, and -1 left over
    // would mean that no wrong option was marked, so the test stops before using it as an index.
    int tapped = -1;
    for (int i = 0; i < 4; ++i)
        if (i != right && q.answerCross[i]->activeSelf())
            tapped = i;
    ASSERT_GE(tapped, 0);
    EXPECT_EQ(q.FlagButtonMode3[right]->targetGraphic->color, q.rightbuttoncolor);
    EXPECT_EQ(q.FlagButtonMode3[tapped]->targetGraphic->color, q.WrongColor);
    EXPECT_EQ(q.QuestionMode3->color, (tw::Color{1, 0, 0, 1}));
    EXPECT_TRUE(q.answerTick[right]->activeSelf());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(q.FlagButtonMode3[i]->interactable);
    // The result follows 2 s later: the ladder comes up and the climb stops at step 3.
    w.world.RunFor(1.9);
    EXPECT_FALSE(w.Active("Canvas/LadderPanel"));
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/LadderPanel"); }, 0.2));
    EXPECT_EQ(w.ladder().currentPos(), 3);
    EXPECT_TRUE(w.Active("Canvas/LadderPanel/Header/LostRibbon"));
    EXPECT_FALSE(w.controller().Win());
    EXPECT_FALSE(w.Active("Canvas/LadderPanel/ContinuePanel"));
    w.ResultsThenHome();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 10));
}

TEST(MatchFlow, TimeRunningOutDisablesTheOptionsAndShowsTheResultTwoSecondsLater) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(1);
    w.UntilAnswerable();
    gameplay& q = w.questions();
    // A question has 20 s, counted in whole seconds: after 19.5 s nineteen have gone and 1 is
    // left, and the options must still take taps.
    w.world.RunFor(19.5);
    EXPECT_EQ(w.controller().totaltimeavailable(), 1);
    EXPECT_TRUE(OptionsTakeTaps(q));
    ASSERT_TRUE(w.world.RunUntil([&] { return w.controller().totaltimeavailable() == 0; }, 1));
    // One more tick is given after the count reaches zero before the options are expected to be
    // disabled.
    w.world.Tick();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(q.FlagButtonMode3[i]->interactable) << i;
    // Running out of time counts as a wrong answer, so it ends the climb in the same way, here at
    // position 0.
    EXPECT_EQ(w.ladder().PlayerRoundResult(), AnswerResult::Wrong);
    EXPECT_EQ(w.controller().timerText->text, "0");
    w.world.RunFor(1.9);
    EXPECT_FALSE(w.Active("Canvas/LadderPanel"));
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/LadderPanel"); }, 0.2));
    EXPECT_EQ(w.ladder().currentPos(), 0);
    w.ResultsThenHome();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 10));
}

TEST(MatchFlow, TheBackArrowAndTheBackButtonPauseAndAskBeforeTheMatchIsLeft) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(2);
    w.UntilAnswerable();
    gamemanagermain& gm = w.controller();
    // The 2.5 s stop the clock in the middle of a second: two whole seconds are gone, 18 are
    // shown, and half of the next one is used up.
    w.world.RunFor(2.5);
    ASSERT_EQ(gm.totaltimeavailable(), 18);
    w.Run("tap Canvas/TopBar/BackButton");
    EXPECT_TRUE(w.Active("Canvas/PausePanel"));
    EXPECT_FALSE(w.Active("Canvas/ReturnPanel")) << "the arrow asks first";
    w.world.RunFor(5);
    EXPECT_EQ(gm.totaltimeavailable(), 18) << "a pause holds the question's time";
    EXPECT_FALSE(OptionsTakeTaps(w.questions())) << "the pause covers the options";
    w.Run("key escape");
    EXPECT_FALSE(w.Active("Canvas/PausePanel"));
    // Just over the half second that was left before the pause. If the pause had started that
    // second afresh, 0.55 s would not be enough and the count would still be 18.
    w.world.RunFor(0.55);
    EXPECT_EQ(gm.totaltimeavailable(), 17) << "on from the half second left";
    EXPECT_EQ(matchlinks::GamePlayedCount(), 0);

    // The same key closes the pause panel when it is open and opens it when nothing covers the
    // question.
    w.Run("key escape");
    EXPECT_TRUE(w.Active("Canvas/PausePanel")) << "back pauses the match";
    w.Run("tap Canvas/PausePanel/Card/LeaveButton");
    EXPECT_FALSE(w.Active("Canvas/PausePanel"));
    EXPECT_TRUE(w.Active("Canvas/ReturnPanel"));
    EXPECT_EQ(w.manager->nextLevel, "MainPage");
    EXPECT_FALSE(w.manager->adsWhilePlaying);
    EXPECT_FALSE(w.controller().timer().Running());
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 5));
    // Leaving from the pause does not count as a match played, while a match that reaches its
    // results does.
    EXPECT_EQ(matchlinks::GamePlayedCount(), 0);
}

// Back on each panel over a question dismisses it as its own answer that changes nothing does.
TEST(MatchFlow, BackClosesThePanelOnTop) {
    struct Case {
        const char* panel;
        std::function<void(MatchWorld&)> open;
        bool goesOn = true;  // the question goes on (else the answer stays wrong)
    };
    const Case cases[] = {
        {"Canvas/TutorialPanel", [](MatchWorld& w) { w.controller().OpenTutorialPanel("Tip"); }},
        {"Canvas/AudienceVotePanel",
         [](MatchWorld& w) { w.Run("tap Canvas/MatchScreen/LifelinePanel/AudienceVote"); }},
        {"Canvas/HintsPanel", [](MatchWorld& w) { w.controller().OpenHintsPanel(); }},
        {"Canvas/LifelineAdsPanel",
         [](MatchWorld& w) {
             // The rewarded ad takes time to load, and the tap needs it. A failed ASSERT here
             // leaves the lambda and not the test; the check that the panel is open, made right
             // after the call, is what ends the test.
             ASSERT_TRUE(w.world.RunUntil([&] { return w.ads->IsRewardedAdLoaded(); }, 10));
             w.Run("tap Canvas/MatchScreen/LifelinePanel/FiftyFifty/MoreForAd");
         }},
        {"Canvas/TryAgainPanel", [](MatchWorld& w) { w.AnswerWrong(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        MatchWorld w;
        w.TutorialDone();
        w.FillAds();
        w.profile->audienceVoteCount = 1;
        w.OpenMatch(1);
        w.UntilAnswerable();
        c.open(w);
        ASSERT_TRUE(w.Active(c.panel));
        w.Run("key escape");
        w.world.RunFor(0.5);
        EXPECT_FALSE(w.Active(c.panel));
        EXPECT_FALSE(w.Active("Canvas/PausePanel")) << "one press, one panel";
        EXPECT_FALSE(w.Active("Canvas/Dimming"));
        // Where the question goes on, closing the panel must also lift the pause. Closing the
        // offer of another try is a refusal, so the answer stays wrong.
        if (c.goesOn)
            EXPECT_FALSE(w.controller().Pause());
        else
            EXPECT_EQ(w.ladder().PlayerRoundResult(), AnswerResult::Wrong)
                << "the second chance declined";
    }
}

}  // namespace
