// Whole matches to their end: win with and without the lucky wheel, tie, loss with a rematch
// or without, the gem prize of the full ladder, the record of a won level, and the rating
// prompt with the store's review; then the result panel's tables: chest tiers, the last
// level, the next-level costs.
#include "match/ChestTier.h"
#include "match/MatchWorld.h"
#include "platform/automation/Dump.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/StoreReview.h"
#include "platform/services/ads/AdNetwork.h"
#include "player/SaveManager.h"

namespace {

// A match on level 1 against an opponent who answers `opponent` questions right, played to
// `right` right answers and then a wrong one (none when the ladder is complete).
struct Outcome {
    MatchWorld w;
    // The order matters: the ads and the profile's values are set before the match opens, the
    // opponent's climb once the first question takes answers and before one is given.
    explicit Outcome(int opponent, int playedBefore = 0, bool ads = false) {
        w.TutorialDone();
        if (ads)
            w.FillAds();
        w.profile->gamePlayedCount = playedBefore;
        w.profile->playerCash = 500;
        w.OpenMatch(1);
        w.UntilAnswerable();
        w.state().opponent = opponent;
    }
    // The in-match ads that come a second after every third result are closed at once.
    void Climb(int right) {
        w.ClimbClosingAds(right);
        // A complete ladder has no fifteenth question to answer wrongly, so with 14 the match ends
        // by itself.
        if (right < 14)
            w.AnswerWrong();
    }
    // Runs until one of the end panels shows; closes the high-score notice on the way.
    std::string NextPanel() {
        const char* panels[] = {"Canvas/RematchPanel", "Canvas/LuckyWheelPanel",
                                "Canvas/RatingPanel", "Canvas/ResultsPanel"};
        // A pass ends with a panel's name, or with nothing in `shown` when the high-score notice
        // was met. The notice is then closed and the search starts again with a fresh 30 s; if
        // that time runs out the answer is "none".
        for (;;) {
            std::string shown;
            bool found = w.world.RunUntil(
                [&] {
                    // Asked before the panels, so that one lying under the notice is not reported
                    // while the notice still covers it.
                    if (w.Active("Canvas/HighScorePanel"))
                        return true;
                    for (const char* p : panels)
                        if (w.Active(p)) {
                            shown = p;
                            return true;
                        }
                    return false;
                },
                30);
            if (!found)
                return "none";
            if (shown.empty()) {
                w.Run("tap Canvas/HighScorePanel/Card/CloseButton");
                continue;
            }
            return shown;
        }
    }
    std::string Headline() { return w.questions().gameEndTxt->text; }
};

}  // namespace

TEST(MatchOutcome, AWinWithTheWheelWatchedPaysThePrizeTripledOnce) {
    Outcome m(2, 0, true);
    m.Climb(8);
    // With ads loaded a wrong answer brings the offer of another try. It has to be declined before
    // the match can end; the tests without ads go straight to the next panel.
    m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
    ASSERT_EQ(m.NextPanel(), "Canvas/LuckyWheelPanel");
    // Eight right answers are paid from entry 7, since coinPoints starts at zero.
    const int prize = m.w.questions().coinPoints[7];
    EXPECT_EQ(m.w.controller().luckyWheelText->text, "+" + std::to_string(prize));
    m.w.Run("tap Canvas/LuckyWheelPanel/Card/WatchButton");
    m.w.world.RunFor(1.6);
    ASSERT_EQ(tw::AdNetwork::Showing(), tw::AdFormat::Rewarded);
    m.w.Run("ad finish");
    ASSERT_TRUE(m.w.world.RunUntil([&] { return m.w.Active("Canvas/ResultsPanel"); }, 5));
    m.w.world.RunFor(3);
    // The wallet starts at 500, so a watched wheel leaves 500 plus three prizes. Four prizes would
    // mean that the plain prize was paid on top of the tripled one.
    EXPECT_EQ(m.w.profile->playerCash, 500 + 3 * prize);
    EXPECT_EQ(m.Headline(), "YOU WIN");
    EXPECT_EQ(m.w.profile->mysteryBoxList.back().ChestType, 1);
    // Whatever else reaches the wheel afterwards pays nothing more.
    m.w.controller().LuckyWheelNoClick();
    m.w.controller().RewardedLuckyWheel();
    EXPECT_EQ(m.w.profile->playerCash, 500 + 3 * prize);
}

TEST(MatchOutcome, AWinWithTheWheelDeclinedOrTheAdClosedEarlyPaysThePlainPrize) {
    // Both ways out of the wheel have to end alike: tapping No, and opening the ad but closing it
    // before it has finished.
    for (bool watchAndClose : {false, true}) {
        SCOPED_TRACE(watchAndClose);
        Outcome m(2, 0, true);
        m.Climb(8);
        m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
        ASSERT_EQ(m.NextPanel(), "Canvas/LuckyWheelPanel");
        const int prize = m.w.questions().coinPoints[7];
        // With a prize of 0 the wallet check below would hold even if nothing had been paid.
        EXPECT_GT(prize, 0);
        if (watchAndClose) {
            m.w.Run("tap Canvas/LuckyWheelPanel/Card/WatchButton");
            m.w.world.RunFor(1.6);
            m.w.Run("ad close");
        } else {
            m.w.Run("tap Canvas/LuckyWheelPanel/Card/NoButton");
        }
        ASSERT_TRUE(m.w.world.RunUntil([&] { return m.w.Active("Canvas/ResultsPanel"); }, 5));
        m.w.world.RunFor(3);
        EXPECT_EQ(m.w.profile->playerCash, 500 + prize);
        EXPECT_EQ(m.w.profile->earnedCoins, prize);
    }
}

TEST(MatchOutcome, TheCoinCounterAndTheDumpFollowTheMatchToItsResults) {
    Outcome m(2);
    auto counter = [&] {
        return m.w.Object("Canvas/TopBar/CoinPanel/CoinText")->GetComponent<tw::Text>()->text;
    };
    EXPECT_EQ(counter(), "500");
    // A change of the wallet that no wallet operation made shows as well.
    m.w.profile->playerCash = 2110;
    m.w.world.Tick();
    EXPECT_EQ(counter(), PGameManager::ReturnConvertedAmount(2110));
    // Puts the wallet back to the starting amount, so that the sum at the end is 500 plus the
    // prize alone.
    m.w.profile->playerCash = 500;
    m.Climb(8);
    // The deciding wrong answer has just been given, but the result follows later, so the dump
    // must not name an outcome yet.
    EXPECT_NE(tw::Dump::ToJson(m.w.world).find("\"outcome\":null"), std::string::npos);
    ASSERT_EQ(m.NextPanel(), "Canvas/ResultsPanel");
    m.w.world.RunFor(3);
    const int prize = m.w.questions().coinPoints[7];
    EXPECT_EQ(m.w.profile->playerCash, 500 + prize);
    EXPECT_EQ(counter(), PGameManager::ReturnConvertedAmount(500 + prize));
    const std::string dump = tw::Dump::ToJson(m.w.world);
    for (const std::string& field :
         {std::string("\"outcome\":\"win\""), "\"TotalCoin\":" + std::to_string(prize),
          std::string("\"WinLossIndex\":0")})
        EXPECT_NE(dump.find(field), std::string::npos) << field;
}

TEST(MatchOutcome, TheHighScoreNoticeSaysTheScore) {
    Outcome m(2);
    m.Climb(8);
    m.w.Run("wait-active Canvas/HighScorePanel 20");
    EXPECT_EQ(m.w.Object("Canvas/HighScorePanel/Card/Score")->GetComponent<tw::Text>()->text,
              "8 of 14 questions right");
}

TEST(MatchOutcome, TheLevelUpNoticeShowsTheNewLevelFromItsFirstFrame) {
    Outcome m(0);
    // Both levels start at 1, so the rise to 2 that the notice reports is made by this match.
    m.w.profile->playerLevel = m.w.profile->prevLevel = 1;
    m.w.profile->playerXP = 12;  // one point short of level 2
    m.Climb(1);
    ASSERT_EQ(m.NextPanel(), "Canvas/ResultsPanel");
    m.w.Run("wait-active Canvas/PlayerLevel/Notification 5");
    EXPECT_EQ(m.w.Object("Canvas/PlayerLevel/Notification/Level")->GetComponent<tw::Text>()->text,
              "2");
}

TEST(MatchOutcome, ATiePaysNoPrizeAndShowsBothGlows) {
    Outcome m(3);
    m.Climb(3);
    ASSERT_EQ(m.NextPanel(), "Canvas/ResultsPanel");
    EXPECT_EQ(m.Headline(), "TIE GAME");
    // Here 1 stands for a tie; a win is 0, as the dump shows.
    EXPECT_EQ(m.w.questions().WinLossIndex(), 1);
    EXPECT_TRUE(m.w.questions().playerGlow->activeSelf());
    EXPECT_TRUE(m.w.questions().opponentGlow->activeSelf());
    // A tie is not paid, and the panel promises nothing.
    EXPECT_EQ(m.w.questions().coinRewardTxt->text, "0");
    EXPECT_EQ(m.w.controller().resultHeading->text, "Your reward");
    EXPECT_EQ(m.w.profile->playerCash, 500);
    EXPECT_TRUE(m.w.profile->mysteryBoxList.empty());
}

TEST(MatchOutcome, ALossWithARematchAcceptedPlaysTheSameOpponentOnANewDeck) {
    Outcome m(6);
    // A name set by the test can be recognised after the rematch. A newly searched opponent would
    // replace it.
    m.w.manager->opponentName = "Aoife Byrne";
    m.Climb(2);
    ASSERT_EQ(m.NextPanel(), "Canvas/RematchPanel");
    const deck::StatementList before = m.w.questions().StatementQuestionList;
    m.w.Run("tap Canvas/RematchPanel/Card/YesButton");
    EXPECT_TRUE(m.w.Active("Canvas/RematchWaitPanel"));
    ASSERT_TRUE(
        m.w.world.RunUntil([&] { return m.w.Active("Canvas/ChallengeAcceptedPanel"); }, 15));
    EXPECT_GE(std::stoi(m.w.questions().RematchWaitTimerText->text), 10);
    // The climb ended at 2, so a ladder back at 0 with both rematch panels gone shows that a new
    // match has begun and not that the old one is still on screen.
    ASSERT_TRUE(m.w.world.RunUntil(
        [&] {
            return !m.w.Active("Canvas/ReMatchPanelFull") && m.w.ladder().currentPos() == 0 &&
                   !m.w.Active("Canvas/ChallengeAcceptedPanel");
        },
        5));
    EXPECT_NE(m.w.questions().StatementQuestionList, before);
    EXPECT_EQ(m.w.manager->opponentName, "Aoife Byrne");
    m.w.UntilAnswerable();
}

TEST(MatchOutcome, ALossDeclinedGoesToTheEndSequenceAndHome) {
    Outcome m(6);
    // The level's prize equals the wallet's 500 but is a separate amount. It is shown on the
    // panel, and paying it by mistake would bring the wallet to 1000.
    NextLevel::TotalRewardCoin = 500;
    m.Climb(2);
    ASSERT_EQ(m.NextPanel(), "Canvas/RematchPanel");
    m.w.Run("tap Canvas/RematchPanel/Card/NoButton");
    ASSERT_EQ(m.NextPanel(), "Canvas/ResultsPanel");
    EXPECT_EQ(m.Headline(), "YOU LOSE");
    EXPECT_EQ(m.w.profile->playerCash, 500);
    EXPECT_EQ(matchlinks::GamePlayedCount(), 1);
    m.w.AfterLevelUp();
    // The level's prize is shown as what winning it pays, not as this match's reward.
    ASSERT_TRUE(
        m.w.world.RunUntil([&] { return m.w.Active("Canvas/ResultsPanel/Card/Description"); }, 5));
    EXPECT_EQ(m.w.controller().resultHeading->text, "Win the level to earn the prizes above");
    EXPECT_EQ(m.w.questions().coinRewardTxt->text, "500");
    EXPECT_EQ(m.w.profile->playerCash, 500);
    m.w.Run("tap Canvas/ResultsPanel/Card/HomeButton");
    EXPECT_TRUE(m.w.world.RunUntil([&] { return m.w.world.ActiveScene().name == "MainPage"; }, 10));
}

TEST(MatchOutcome, AllFourteenRungsPayTheLevelsGemsAndAGoldChest) {
    // Set before the match is created, so that the amount is in place when the match opens.
    NextLevel::TotalGemReward = 7;
    Outcome m(9);
    const int gems = m.w.profile->playerGem;
    m.Climb(14);
    ASSERT_EQ(m.NextPanel(), "Canvas/ResultsPanel");
    EXPECT_EQ(m.w.profile->playerGem, gems + 7);
    EXPECT_EQ(m.w.questions().GemRewardText->text, "7");
    // Chest type 0 is gold, for the full ladder. The wins at eight right answers get type 1.
    EXPECT_EQ(m.w.profile->mysteryBoxList.back().ChestType, 0);
    EXPECT_EQ(m.w.profile->mysteryBoxList.back().openTimeInHours, 3);
    EXPECT_EQ(m.w.profile->playerCash, 500 + m.w.questions().coinPoints[13]);
    m.w.world.RunFor(1);
    EXPECT_TRUE(m.w.Active("Canvas/ResultsPanel/Card/NextLevelButton"));
    EXPECT_FALSE(m.w.Active("Canvas/ResultsPanel/Card/PlayAgainButton"));
}

TEST(MatchOutcome, AMatchEndedAtOneRightAnswerPaysNoPrize) {
    // One right answer beats an opponent at 0, so the match counts as a win, yet the prize stays 0
    // and the wallet does not move.
    Outcome m(0);
    m.Climb(1);
    ASSERT_EQ(m.NextPanel(), "Canvas/ResultsPanel");
    EXPECT_EQ(m.Headline(), "YOU WIN");
    EXPECT_EQ(m.w.controller().TotalCoin(), 0);
    EXPECT_EQ(m.w.profile->playerCash, 500);
}

TEST(MatchOutcome, TheRatePromptOpensAtEverySecondMatchAfterATieOrLossUntilAnswered) {
    struct Case {
        int playedBefore;
        int rateUs;  // -1: never asked
        bool prompt;
    };
    // The match being played counts too: 1 before makes it the second and 3 the fourth, which ask,
    // while 2 makes it the third, which does not. RateUs 2 is written by No Thanks and 3 by Rate,
    // and both stop the prompt; 0, 1 or no entry let it open.
    for (const Case& c : {Case{1, -1, true}, Case{1, 1, true}, Case{1, 2, false}, Case{1, 3, false},
                          Case{2, -1, false}, Case{3, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.playedBefore) + " " + std::to_string(c.rateUs));
        Outcome m(6, c.playedBefore);
        if (c.rateUs >= 0)
            tw::PlayerPrefs::SetInt("RateUs", c.rateUs);
        // No right answer against an opponent at 6 is a loss, which is why the rematch offer has
        // to be declined before the prompt can be seen.
        m.Climb(0);
        ASSERT_EQ(m.NextPanel(), "Canvas/RematchPanel");
        m.w.Run("tap Canvas/RematchPanel/Card/NoButton");
        EXPECT_EQ(m.NextPanel(), c.prompt ? "Canvas/RatingPanel" : "Canvas/ResultsPanel");
        if (c.prompt) {
            m.w.Run("tap Canvas/RatingPanel/Card/NoThanksButton");
            EXPECT_EQ(tw::PlayerPrefs::GetInt("RateUs", 0), 2);
            EXPECT_TRUE(m.w.Active("Canvas/ResultsPanel"));
        }
    }
}

TEST(MatchOutcome, AWonMatchCompletesTheLevelOnceAndATieOrALossRecordsNothing) {
    struct Case {
        int opponent, right;
        bool won;
    };
    for (const Case& c : {Case{2, 3, true}, Case{3, 3, false}, Case{6, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.opponent) + " " + std::to_string(c.right));
        Outcome m(c.opponent);
        SavingButtonDetails record;
        // 1001 is the id for level 1, the level that Outcome opens. The list holds this one
        // record, so entry 0 is the one to watch.
        record.id_no = 1001;
        record.max_score = 500;
        m.w.profile->levelOptions = {record};
        m.Climb(c.right);
        // A first score on the level opens the high-score notice: the record is made on the
        // way in and not again when the notice closes.
        std::string panel = m.NextPanel();
        // Only the loss passes through the rematch offer; the win and the tie come to the results
        // directly.
        if (panel == "Canvas/RematchPanel") {
            m.w.Run("tap Canvas/RematchPanel/Card/NoButton");
            panel = m.NextPanel();
        }
        ASSERT_EQ(panel, "Canvas/ResultsPanel");
        const ProfileInfo& p = *m.w.profile;
        EXPECT_EQ(p.levelOptions[0].left_lives, c.won ? 3 : 0);
        EXPECT_EQ(p.levelOptions[0].current_score, c.won ? 500 : 0);
        EXPECT_EQ(p.totalLevelsUnlocked, c.won ? 1 : 0);
        // The score is not pinned to a number. At least 50 is enough to tell a recorded win from a
        // slot that was left alone.
        EXPECT_EQ(p.currentScoreofLevel[1] >= 50, c.won) << p.currentScoreofLevel[1];
        const auto saved = SaveManager::LoadPlayerStat();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->levelOptions[0].left_lives, c.won ? 3 : 0);
        EXPECT_EQ(saved->totalLevelsUnlocked, c.won ? 1 : 0);
    }
}

TEST(MatchOutcome, ClosingTheRatePromptShowsTheOutcomeAndTheAdvertWithoutEndingTheMatchAgain) {
    // One match played before makes this the second, and 1 right answer against 1 is a tie, so the
    // rating prompt is due and no rematch is offered.
    Outcome m(1, 1, true);
    m.Climb(1);
    m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
    ASSERT_EQ(m.NextPanel(), "Canvas/RatingPanel");
    EXPECT_EQ(m.w.profile->gamePlayedCount, 2);
    m.w.controller().gamemode = 2;  // no rewarded interstitial at once: the result view
    m.w.Run("tap Canvas/RatingPanel/Card/CloseButton");
    EXPECT_TRUE(m.w.Active("Canvas/LadderPanel/Header/TieRibbon"));
    EXPECT_EQ(m.w.controller().resultHeading->text, "YOU FINISHED WITH");
    ASSERT_TRUE(m.w.world.RunUntil(
        [&] { return tw::AdNetwork::Showing() == tw::AdFormat::Interstitial; }, 6));
    tw::AdNetwork::CloseShowing();
    ASSERT_TRUE(m.w.world.RunUntil([&] { return m.w.Active("Canvas/ResultsPanel"); }, 3));
    // A second run of the end would raise the count to 3 or open the prompt or the rematch again.
    // The 5 s give it time to show before the checks.
    m.w.world.RunFor(5);
    EXPECT_EQ(m.w.profile->gamePlayedCount, 2) << "the end of the match ran once";
    EXPECT_FALSE(m.w.Active("Canvas/RatingPanel"));
    EXPECT_FALSE(m.w.Active("Canvas/RematchPanel"));
    EXPECT_EQ(m.Headline(), "TIE GAME");
}

TEST(MatchOutcome, TheRateButtonStartsTheStoresReviewOnceAndPaysTheRatingReward) {
    // The review log is shared by the whole program, so it is emptied before the test and again
    // after it; otherwise entries from elsewhere would break the exact comparison.
    tw::StoreReview::Reset();
    Outcome m(6);
    m.w.controller().ShowRatingPanel();
    m.w.Run("tap Canvas/RatingPanel/Card/RateButton");
    m.w.world.RunFor(1.5);
    EXPECT_EQ(tw::StoreReview::Log(), (std::vector<std::string>{"request", "launch"}));
    EXPECT_EQ(tw::PlayerPrefs::GetInt("RateUs", 0), 3);
    EXPECT_TRUE(m.w.profile->gameplayRated);
    // The wallet starts at 500, so the rating reward is 1000, paid once.
    EXPECT_EQ(m.w.profile->playerCash, 1500);
    EXPECT_TRUE(m.w.Active("Canvas/ResultsPanel"));
    EXPECT_FALSE(m.w.Active("Canvas/RatingPanel"));
    tw::StoreReview::Reset();
}

TEST(MatchResult, ChestTiersAndTheLastLevel) {
    // The steps lie on both sides of each border: 7 is the last bronze, 8 to 13 are silver, and
    // the full 14 is gold.
    EXPECT_EQ(ChestTierForStep(7), ChestTier::Bronze);
    EXPECT_EQ(ChestTierForStep(8), ChestTier::Silver);
    EXPECT_EQ(ChestTierForStep(13), ChestTier::Silver);
    EXPECT_EQ(ChestTierForStep(14), ChestTier::Gold);

    Outcome m(14);
    // MaxLevelIndex is one past the last level: with 1014, level 1013 is already the last, so Play
    // is offered and Next is not.
    NextLevel::CurrentLevelIndex = 1013;
    NextLevel::MaxLevelIndex = 1014;
    m.w.state().step = 14;
    // The opponent also has 14, and the result is still a win: a complete ladder wins even when
    // the counts are equal.
    m.w.questions().CheckResult(14);
    EXPECT_EQ(m.Headline(), "YOU WIN");
    EXPECT_EQ(m.w.profile->mysteryBoxList.back().ChestType, 0);
    m.w.questions().ShowChoices();
    EXPECT_FALSE(m.w.questions().playNextBtn->activeSelf());
    EXPECT_TRUE(m.w.questions().playBtn->activeSelf());
}

TEST(MatchResult, NextLevelWithTooFewCoinsOrGemsTakesNothing) {
    struct Case {
        bool unlocked;
        int coins, gems;
        const char* panel;
    };
    // An unlocked level costs coins alone, a locked one coins and gems. The second case is short
    // of coins with gems to spare and the third the other way round, so each shortage has to open
    // its own panel.
    for (const Case& c : {Case{true, 40, 0, "Canvas/InsufficientCoinPanel"},
                          Case{false, 40, 10, "Canvas/InsufficientCoinPanel"},
                          Case{false, 100, 2, "Canvas/InsufficientGemPanel"}}) {
        SCOPED_TRACE(c.panel);
        Outcome m(6);
        NextLevel::CurrentLevelIndex = 1001;
        NextLevel::MaxLevelIndex = 1014;
        NextLevel::NextLevelCoinCost = 50;
        NextLevel::NextLevelGemValue = 5;
        NextLevel::IsNextLevelUnlocked = c.unlocked;
        m.w.profile->playerCash = c.coins;
        m.w.profile->playerGem = c.gems;
        // Choice 2 is the next level. When either amount is short, neither may be taken and the
        // level index must stay, so no half payment is left behind.
        m.w.controller().OnGameOverPanelButtonsClick(2);
        EXPECT_TRUE(m.w.Active(c.panel));
        EXPECT_EQ(m.w.profile->playerCash, c.coins);
        EXPECT_EQ(m.w.profile->playerGem, c.gems);
        EXPECT_EQ(NextLevel::CurrentLevelIndex, 1001);
    }
    // The costs of 50 coins and 5 gems are static values that still stand from the loop above, so
    // 60 - 50 leaves 10 and 5 - 5 leaves 0. Changing them in the loop changes these results too.
    Outcome m(6);
    NextLevel::CurrentLevelIndex = 1001;
    NextLevel::IsNextLevelUnlocked = false;
    m.w.profile->playerCash = 60;
    m.w.profile->playerGem = 5;
    m.w.controller().OnGameOverPanelButtonsClick(2);
    EXPECT_EQ(m.w.profile->playerCash, 10);
    EXPECT_EQ(m.w.profile->playerGem, 0);
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1002);
    EXPECT_EQ(NextLevel::NextLevelIndex, 1);
}

TEST(MatchOutcome, PlayAgainTakesTheFeeOnceAndReachesTheNextMatchsFirstQuestion) {
    Outcome m(3);
    // A tie pays nothing, so the wallet is still at 500 when the fee is taken: 500 - 400 = 100. A
    // second fee could not leave 100.
    NextLevel::CurrentLevelCoinCost = 400;
    m.Climb(3);
    ASSERT_EQ(m.NextPanel(), "Canvas/ResultsPanel");
    m.w.AfterLevelUp();
    m.w.Run("wait-active Canvas/ResultsPanel/Card/PlayAgainButton 10");
    // Kept for comparing addresses and for nothing else. The old controller goes with its match,
    // so the pointer must not be followed afterwards.
    gamemanagermain* first = &m.w.controller();
    m.w.Run("tap Canvas/ResultsPanel/Card/PlayAgainButton");
    EXPECT_EQ(m.w.profile->playerCash, 100);
    EXPECT_FALSE(m.w.Active("Canvas/ResultsPanel"));
    EXPECT_TRUE(m.w.Active("SearchCanvas/OpponentSearch")) << "a new opponent is searched for";
    ASSERT_TRUE(m.w.world.RunUntil(
        [&] {
            auto* now = tw::FindObjectOfType<gamemanagermain>();
            // A controller other than the first, with options that take taps, means that the new
            // match has reached its first question. Without the comparison the old match could
            // satisfy the wait.
            return now && now != first && OptionsTakeTaps(m.w.questions());
        },
        20));
    EXPECT_FALSE(m.w.Active("SearchCanvas/OpponentSearch"));
    EXPECT_FALSE(m.w.manager->opponentName.empty());
    EXPECT_EQ(m.w.ladder().currentPos(), 0);
    EXPECT_EQ(m.w.profile->playerCash, 100) << "the fee is taken once";
    // One answer shows that the new match is really playable and judges answers, beyond having its
    // screens in place.
    m.w.AnswerRight();
    EXPECT_EQ(m.w.ladder().PlayerRoundResult(), AnswerResult::Right);
}
