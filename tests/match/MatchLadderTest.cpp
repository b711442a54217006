// The prize ladder between questions: outcomes against the opponent, interstitial pacing,
// the markers and the continue tap.
#include "match/MatchWorld.h"
#include "platform/engine/Tween.h"

namespace {

TEST(MatchLadder, AgainstFiveRightAnswersAWrongAnswerAtFourFiveAndSixLosesTiesAndWins) {
    struct Case {
        int step;
        const char* ribbon;
        bool win;
    };
    const Case cases[] = {
        {4, "LostRibbon", false}, {5, "TieRibbon", false}, {6, "WinRibbon", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        MatchWorld w;
        w.TutorialDone();
        w.OpenMatch(4);
        w.UntilAnswerable();
        // The opponent's climb is fixed at 5, so that the three steps fall just below, on and just
        // above it.
        w.state().opponent = 5;
        w.Climb(c.step);
        w.AnswerWrong();
        ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/LadderPanel"); }, 3));
        EXPECT_EQ(w.ladder().currentPos(), c.step);
        for (const char* ribbon : {"LostRibbon", "TieRibbon", "WinRibbon"})
            EXPECT_EQ(w.Active(std::string("Canvas/LadderPanel/Header/") + ribbon),
                      std::string(ribbon) == c.ribbon)
                << ribbon;
        EXPECT_EQ(w.controller().Win(), c.win);
        // CheckResult answers 1 for a win, 2 for a loss and 3 for a tie. WinLossIndex is numbered
        // differently, with 0 for a win and 1 for a tie, so the two must not be mixed.
        EXPECT_EQ(static_cast<int>(w.questions().CheckResult()), c.step > 5    ? 1
                                                                 : c.step == 5 ? 3
                                                                               : 2);
        // The opponent's badge shows while it is still in the race.
        EXPECT_EQ(w.Active("Canvas/LadderPanel/Header/OpponentBadge"), 5 + 1 >= c.step);
        // Step 6 is the last for which 5 + 1 >= step holds, so in these three cases both badges
        // are expected.
        EXPECT_TRUE(w.Active("Canvas/LadderPanel/Header/PlayerBadge"));
    }
}

TEST(MatchLadder, InterstitialsAreAskedForAfterTheThirdSixthNinthAndTwelfthRightAnswers) {
    MatchWorld w;
    w.TutorialDone();
    w.FillAds();
    w.OpenMatch(6);
    w.UntilAnswerable();
    std::vector<int> askedAt;
    // Runs while the world advances and notes the rung at which an interstitial is up. Closing it
    // at once keeps one ad from being noted again on the next look and lets the match go on.
    auto watch = [&] {
        if (tw::AdNetwork::Showing() != tw::AdFormat::Interstitial)
            return;
        askedAt.push_back(w.ladder().currentPos());
        tw::AdNetwork::CloseShowing();
    };
    for (int step = 0; step < 14; ++step) {
        w.AnswerRight();
        // The result comes 2 s after the answer and an ad a second after that.
        w.world.RunUntil(
            [&] {
                // Returning false makes RunUntil use its whole 3.3 s: 2 s to the result, 1 s to
                // the ad and a margin. Its result is ignored for that reason.
                watch();
                return false;
            },
            3.3);
        if (step < 13)
            w.Run("tap Canvas/LadderPanel/ContinuePanel");
    }
    EXPECT_EQ(askedAt, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_TRUE(w.manager->adsWhilePlaying);
}

TEST(MatchLadder, TapsToContinueDoNothingWhileTheMarkersMoveOrBeforeTheFirstQuestion) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(2);
    MillionThemeHandler& ladder = w.ladder();
    w.world.RunFor(1);
    // The handler is called directly, here and below, because the continue panel is not shown at
    // these moments and a scripted tap would have nothing to hit.
    ladder.OnScreenClicked();
    EXPECT_FALSE(w.controller().timer().Running());
    EXPECT_TRUE(w.Active("Canvas/LadderPanel"));
    w.UntilAnswerable();
    w.AnswerRight();
    // The wait stops on the tick that moves the position to 1, so the marker's tween has only just
    // begun and the next tap falls inside it.
    ASSERT_TRUE(w.world.RunUntil([&] { return ladder.currentPos() == 1; }, 3));
    EXPECT_TRUE(tw::Tweens::IsTweening(ladder.currentPosImg.get()));
    ladder.OnScreenClicked();
    EXPECT_TRUE(w.Active("Canvas/LadderPanel"));
    EXPECT_FALSE(w.controller().timer().Running());
    EXPECT_FALSE(w.Active("Canvas/LadderPanel/ContinuePanel"));
    // The marker arrives after 0.5 s; then the tap starts the next question.
    w.world.RunFor(0.55);
    EXPECT_FALSE(tw::Tweens::IsTweening(ladder.currentPosImg.get()));
    EXPECT_TRUE(w.Active("Canvas/LadderPanel/ContinuePanel"));
    w.Run("tap Canvas/LadderPanel/ContinuePanel");
    EXPECT_FALSE(w.Active("Canvas/LadderPanel"));
    EXPECT_TRUE(w.controller().timer().Running());
    EXPECT_EQ(w.questions().DollarText3->text, "$ 1,000") << "written as the ladder writes it";
}

TEST(MatchLadder, TheMarkersClimbBesideTheRungsAndTheRungsLightAndDim) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(2);
    w.UntilAnswerable();
    MillionThemeHandler& ladder = w.ladder();
    EXPECT_EQ(ladder.currentPosImg->transform.anchoredPosition.x, -66);
    EXPECT_EQ(ladder.currentOpponentPosImg->transform.anchoredPosition.y, -639);
    // An opponent at 4 is still climbing when the player reaches rung 1, so both markers are
    // expected beside that rung.
    w.state().opponent = 4;
    w.AnswerRight();
    w.Continue();
    tw::GameObject* rung1 = ladder.currentLevelButtons[1]->gameObject();
    const tw::Vec3 at = tw::Layout::WorldPosition(rung1);
    const tw::Vec3 player = tw::Layout::WorldPosition(ladder.currentPosImg.get());
    const tw::Vec3 opponent = tw::Layout::WorldPosition(ladder.currentOpponentPosImg.get());
    // The offsets are given in ladder units and the positions below in world units, hence the
    // factor. The player's marker stands to the left of the rung and the opponent's to the right.
    const float side = MillionThemeHandler::kSideOffset * MillionThemeHandler::kLadderUnit;
    const float down = MillionThemeHandler::kDownOffset * MillionThemeHandler::kLadderUnit;
    EXPECT_NEAR(player.x, at.x - side, 0.5);
    EXPECT_NEAR(player.y, at.y - down, 0.5);
    EXPECT_NEAR(opponent.x, at.x + side, 0.5);
    EXPECT_EQ(ladder.currentLevelButtons[1]->ParentImage->color, ladder.colorBeforeGame);
    // The rung just won stays bright and shows it is won.
    QuestionButton& won = *ladder.currentLevelButtons[0];
    EXPECT_EQ(won.ParentImage->color, ladder.wonColor);
    EXPECT_EQ(won.DollarAmount->color.a, 1);
    EXPECT_EQ(won.CoinAmount->color.a, 1);
    // A wrong answer dims the rung that was missed; the won one stays as it is.
    w.AnswerWrong();
    // The result comes 2 s after the answer, so 2.5 s leave time for the missed rung to dim.
    w.world.RunFor(2.5);
    EXPECT_NEAR(ladder.currentLevelButtons[1]->ParentImage->color.a, 0.2f, 1e-6);
    EXPECT_EQ(won.ParentImage->color, ladder.wonColor);
}

TEST(MatchLadder, AtTheTopThePlayersMarkerStandsBesideTheTopPrize) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(2);
    w.UntilAnswerable();
    // With 14 the opponent is level with the top, and Climb(13) brings the player to the last
    // question without completing the ladder.
    w.state().opponent = 14;
    w.Climb(13);
    MillionThemeHandler& ladder = w.ladder();
    // The marker's right edge has to end before the prize's left edge, while the two overlap in
    // height. Together the checks mean beside it, not above or below it.
    const tw::Rect top = tw::Layout::WorldRect(ladder.finalLevelBtn.get());
    const tw::Rect marker = tw::Layout::WorldRect(ladder.currentPosImg.get());
    EXPECT_LT(marker.x + marker.w, top.x) << "the marker leaves the words TOP PRIZE free";
    EXPECT_LT(marker.y, top.y + top.h);
    EXPECT_GT(marker.y + marker.h, top.y);
}

}  // namespace
