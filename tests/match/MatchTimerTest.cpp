// The opening countdown and the question timer with its holds.
#include "match/MatchWorld.h"

namespace {

// Samples the countdown text on the way to the running timer and keeps each change with its time,
// so a skipped, repeated or late number fails the test.
TEST(MatchTimer, TheCountdownShowsThreeTwoOneAndZeroAsTheQuestionOpens) {
    MatchWorld w;
    w.TutorialDone();
    // Read before OpenMatch, so the times below count from the opening itself.
    const double opened = w.world.time();
    w.OpenMatch();
    std::vector<std::pair<std::string, double>> shown;
    // Adds an entry only when the text differs from the last one, so a text that stays for many
    // frames is kept once, with the time it first appeared.
    auto record = [&] {
        const std::string& text = w.controller().countdownText->text;
        if (shown.empty() || shown.back().first != text)
            shown.push_back({text, w.world.time() - opened});
    };
    // The first text is already there when the match opens, so it is taken before any frame runs.
    record();
    ASSERT_TRUE(w.world.RunUntil(
        [&] {
            // Recording comes before the Running check because the last text appears as the timer
            // starts; the other way round the loop could end without it.
            record();
            return w.controller().timer().Running();
        },
        5));
    ASSERT_EQ(shown.size(), 4u);
    const char* texts[] = {"Game Starting in 3", "Game Starting in 2", "Game Starting in 1",
                           "Game Starting in 0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].first, texts[i]);
        // The index doubles as the expected second: "Game Starting in 0" is due 3 s after opening.
        EXPECT_NEAR(shown[i].second, i, 0.05) << texts[i];
    }
    EXPECT_FALSE(w.Active("Canvas/LadderPanel"));
    EXPECT_FALSE(w.Active("Canvas/LadderPanel/CountdownPanel"));
    EXPECT_TRUE(OptionsTakeTaps(w.questions()));
}

// Each cover gets a world of its own, so a hold left over from one cannot hide a fault in the
// next. The seconds and the bar are checked together, as both must stop and go on from the same
// moment.
TEST(MatchTimer, TheTimerAndItsBarHoldUnderEveryCoverAndGoOnFromTheTimeLeft) {
    for (const char* cover : {"tutorial panel", "pause", "dimming", "advert"}) {
        SCOPED_TRACE(cover);
        MatchWorld w;
        w.TutorialDone();
        w.FillAds();
        w.OpenMatch();
        w.UntilAnswerable();
        gamemanagermain& gm = w.controller();
        tw::GameObject* marker = w.questions().millionaireLineSlider.get();
        // 4.5 s is halfway between two ticks: four whole seconds are gone, which leaves 16, and
        // half of the fifth has run. That half must survive the cover.
        w.world.RunFor(4.5);
        EXPECT_EQ(gm.totaltimeavailable(), 16);
        const float barAt = tw::Layout::WorldPosition(marker).x;
        const std::string c = cover;
        if (c == "tutorial panel")
            gm.OpenTutorialPanel("Hold on");
        else if (c == "pause")
            gm.state().paused = true;
        else if (c == "dimming")
            gm.PauseGameManually();
        else
            w.manager->ShowRewarded();
        // Nothing moves from the frame the cover comes.
        w.world.RunFor(6);
        EXPECT_EQ(gm.totaltimeavailable(), 16);
        EXPECT_EQ(gm.timerText->text, "16");
        EXPECT_NEAR(tw::Layout::WorldPosition(marker).x, barAt, 0.5f);
        if (c == "tutorial panel")
            w.Run("tap Canvas/TutorialPanel/Card/OkButton");
        else if (c == "pause")
            gm.state().paused = false;
        else if (c == "dimming")
            gm.ResumeGameAfterPause();
        else
            w.Run("ad close");
        // With the half second kept, 4.5 + 0.45 = 4.95 s have run and 16 still shows; 0.1 s more
        // makes 5.05 and brings 15. A clock that began a fresh second after the cover would still
        // show 16 there.
        w.world.RunFor(0.45);
        EXPECT_EQ(gm.totaltimeavailable(), 16);
        w.world.RunFor(0.1);
        EXPECT_EQ(gm.totaltimeavailable(), 15);
        EXPECT_EQ(gm.timerText->text, "15");
        // The object for n seconds left has index n - 1, so at 15 the one at index 15 is off and
        // the one at 14 is on.
        EXPECT_FALSE(gm.timerObjects[15]->activeSelf());
        EXPECT_TRUE(gm.timerObjects[14]->activeSelf());
    }
}

TEST(MatchTimer, ABoughtSecondChanceGoesOnFromTheSecondsLeft) {
    MatchWorld w;
    w.TutorialDone();
    w.FillAds();
    w.OpenMatch();
    w.UntilAnswerable();
    gamemanagermain& gm = w.controller();
    w.world.RunFor(5.5);
    ASSERT_EQ(gm.totaltimeavailable(), 15);
    w.AnswerWrong();
    EXPECT_TRUE(w.Active("Canvas/TryAgainPanel"));
    EXPECT_TRUE(gm.Pause());
    w.world.RunFor(8);
    EXPECT_EQ(gm.totaltimeavailable(), 15);
    w.Run("tap Canvas/TryAgainPanel/Card/WatchButton");
    EXPECT_TRUE(AdsController::Instance->PurposePending<ad::TryAgainReward>());
    EXPECT_EQ(tw::AdNetwork::Showing(), tw::AdFormat::Rewarded);
    // Watched to its end: the ads controller pays the second chance when the ad closes.
    w.Run("ad finish");
    // The hold outlasts the advert for a short while, so the test waits for Pause to end instead
    // of expecting it at the close.
    EXPECT_TRUE(gm.Pause());
    ASSERT_TRUE(w.world.RunUntil([&] { return !gm.Pause(); }, 1.5));
    // The second that the answer cut short counts as gone.
    EXPECT_EQ(gm.totaltimeavailable(), 14);
    EXPECT_FALSE(gm.Pause());
    w.world.RunFor(1.05);
    EXPECT_EQ(gm.totaltimeavailable(), 13);
    EXPECT_TRUE(OptionsTakeTaps(w.questions()));
}

// Until the offer is declined the tapped option is only disabled. Declining colours it wrong,
// makes the round's result Wrong and starts the wait for the ladder, where the step stays at 0.
TEST(MatchTimer, ADeclinedSecondChanceIsAFinalWrongAnswer) {
    MatchWorld w;
    w.TutorialDone();
    w.FillAds();
    w.OpenMatch();
    w.UntilAnswerable();
    gameplay& q = w.questions();
    w.AnswerWrong();
    const int tapped = w.controller().secondChance().button();
    EXPECT_FALSE(q.FlagButtonMode3[tapped]->interactable);
    EXPECT_TRUE(OptionsTakeTaps(q) == false);  // the offer covers the options
    w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
    EXPECT_FALSE(w.Active("Canvas/TryAgainPanel"));
    EXPECT_EQ(q.FlagButtonMode3[tapped]->targetGraphic->color, q.WrongColor);
    EXPECT_EQ(w.ladder().PlayerRoundResult(), AnswerResult::Wrong);
    // 1.9 s without the ladder and then at most 0.2 s more pin its opening to about 2 s after the
    // refusal.
    w.world.RunFor(1.9);
    EXPECT_FALSE(w.Active("Canvas/LadderPanel"));
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/LadderPanel"); }, 0.2));
    EXPECT_EQ(w.ladder().currentPos(), 0);
}

}  // namespace

namespace {

TEST(MatchTimer, TheTimeBarRunsItsTwentySecondsFromWhenTheQuestionOpens) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch();
    w.UntilAnswerable();
    gameplay& q = w.questions();
    tw::GameObject* marker = q.millionaireLineSlider.get();
    // World positions let the marker be compared with the endpoint, whichever parents they hang
    // under.
    const float start = tw::Layout::WorldPosition(marker).x;
    const float end = tw::Layout::WorldPosition(q.LineSliderEndpoint.get()).x;
    EXPECT_NEAR(marker->transform.anchoredPosition.x, 0, 1);
    w.world.RunFor(10);
    // Half of the 20 s must be half of the way, which also shows that the bar moves evenly.
    EXPECT_NEAR(tw::Layout::WorldPosition(marker).x, (start + end) / 2, 5);
    // Five seconds on the ladder between questions do not count against the next bar.
    w.AnswerRight();
    w.world.RunFor(7);
    w.Run("tap Canvas/LadderPanel/ContinuePanel");
    EXPECT_NEAR(marker->transform.anchoredPosition.x, 0, 1);
    EXPECT_EQ(w.controller().totaltimeavailable(), 20);
}

}  // namespace

namespace {

// The advert arrives a little after the third answer, so a player who taps through the ladder at
// once is already being timed when it covers the question.
TEST(MatchTimer, TheInterstitialAfterEveryThirdAnswerHoldsTheNextQuestionsClock) {
    MatchWorld w;
    w.TutorialDone();
    w.FillAds();
    w.OpenMatch(1);
    w.UntilAnswerable();
    // An opponent at 9 keeps the player behind through all three steps, so no win comes in
    // between.
    w.state().opponent = 9;
    // The advert has to be loaded before the answers begin, or there would be none to show after
    // the third.
    ASSERT_TRUE(w.world.RunUntil([&] { return w.ads->IsInterstitialLoaded(); }, 10));
    for (int step = 0; step < 3; ++step) {
        w.AnswerRight();
        if (step < 2)
            w.Continue();
    }
    // A quick player is on the next question when the advert comes.
    w.Continue();
    gamemanagermain& gm = w.controller();
    EXPECT_TRUE(gm.timer().Running());
    ASSERT_TRUE(w.world.RunUntil(
        [&] { return tw::AdNetwork::Showing() == tw::AdFormat::Interstitial; }, 3));
    // The advert's exact moment is not fixed, so the seconds and the bar are read as it appears
    // and compared with themselves later.
    const int seconds = gm.totaltimeavailable();
    tw::GameObject* marker = w.questions().millionaireLineSlider.get();
    const float barAt = tw::Layout::WorldPosition(marker).x;
    w.world.RunFor(6);
    EXPECT_EQ(gm.totaltimeavailable(), seconds) << "the advert covers the new question";
    EXPECT_NEAR(tw::Layout::WorldPosition(marker).x, barAt, 0.5f);
    w.Run("ad close");
    w.world.RunFor(2.05);
    // A bound and not an exact number, because it is unknown how much of the current second had
    // run when the advert came.
    EXPECT_LE(gm.totaltimeavailable(), seconds - 1) << "and the clock goes on after it";
}

}  // namespace
