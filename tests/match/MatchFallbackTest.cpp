// The fallback end: a match that cannot start ends as a level won (record, score, hearts,
// lifeline reward, experts), the failed end, the resume choice between the lucky wheel, the
// rating prompt and the advert, the ladder's result view before the end-of-match advert, and
// the coins paid by the fallback operations.
#include "match/MatchWorld.h"
#include "player/SaveManager.h"

namespace {

// A world whose level 2 has a stored record, with a starting wallet and lifelines.
void PrepareLevelTwo(MatchWorld& w) {
    // The record's id is 1000 plus the level number, as the outcome tests use 1001 for level 1. A
    // record under another number would not stand for level 2.
    SavingButtonDetails record;
    record.name = "Cairo";
    record.id_no = 1002;
    record.max_score = 400;
    w.profile->levelOptions = {record};
    w.profile->totalLevelsUnlocked = 2;
    // One score per level, indexed by the level number. The 40 in slot 2 has to give way to the
    // new score, and the 999 in slot 5 has to be cleared and stay out of the total.
    w.profile->currentScoreofLevel = {100, 0, 40, 0, 0, 999};
    // Four different counts, so that a reward credited to the wrong lifeline shows: 1, 2, 3, 4
    // must become 2, 3, 4, 5.
    w.profile->fiftyFiftyCount = 1;
    w.profile->shuffleCount = 2;
    w.profile->audienceVoteCount = 3;
    w.profile->expertSuggestCount = 4;
    w.profile->expertsUnlocked = 1;
}

// The settings are shared as const, so a copy is changed and put in place under a new pointer.
// Code that kept the earlier pointer would go on reading the old values, so call this before the
// step that is to see the change.
void UseSettings(MatchWorld& w, int showBonusPanel, bool rewardedInterstitials = false) {
    Settings settings = *w.all->_settings;
    settings.showBonusPanel = showBonusPanel;
    settings.showRewardedInterstitial = rewardedInterstitials;
    w.all->_settings = std::make_shared<const Settings>(settings);
}

// A match on level 1 that takes answers, with every ad loaded when `ads`.
void OpenPlayable(MatchWorld& w, bool ads) {
    w.TutorialDone();
    if (ads)
        w.FillAds();
    w.OpenMatch(1);
    w.UntilAnswerable();
}

}  // namespace

TEST(MatchFallback, AStartThatKeepsFailingEndsAsALevelWonWithItsScoreHeartsAndRewards) {
    // The empty statement list leaves the match nothing to ask, which is what makes its start fail
    // and be tried again until tryCount is 2.
    MatchWorld w(std::vector<Statements>{});
    w.TutorialDone();
    PrepareLevelTwo(w);
    w.OpenMatch(2);
    gamemanagermain& gm = w.controller();
    // The last retry has failed: what the match counted before the end is set now.
    ASSERT_TRUE(w.world.RunUntil([&] { return gm.tryCount == 2; }, 5));
    EXPECT_FALSE(gm.gamewon);
    // The time gives 3.3 x 0.5 = 1.65 and the level 2 x 5 = 10, so four questions make 46.6 and
    // the hearts add 50. The stored score is 96, not 97: the fraction is dropped, not rounded.
    gm.state().timePoints = 3.3f;
    w.questions().currentquestionno = 4;
    ASSERT_TRUE(w.world.RunUntil([&] { return gm.gamewon; }, 2));

    // (3.3 x 0.5 + level 2 x 5) x 4 questions + 50 heart points x (0 lives + 1) = 96.6.
    EXPECT_EQ(w.profile->currentScoreofLevel[2], 96);
    EXPECT_EQ(gm.totalScoreText->text, "Score  196") << "levels 0 to 3: 100 + 0 + 96 + 0";
    EXPECT_EQ(w.profile->currentScoreofLevel[5], 0) << "beyond the levels reached";
    EXPECT_EQ(w.profile->totalLevelsUnlocked, 3);
    EXPECT_EQ(w.profile->heartRemainingOfLevel[2], 0);
    // The record gets three lives although heartRemainingOfLevel holds 0 for the same level. The
    // two fields are separate values and must not be derived from each other.
    EXPECT_EQ(w.profile->levelOptions[0].left_lives, 3);
    EXPECT_EQ(w.profile->levelOptions[0].current_score, 400) << "capped by the record";
    // coinPoints is indexed from zero, so question number 4 is paid from entry 3.
    EXPECT_EQ(gm.coinsEarnedInGamePlay(), w.questions().coinPoints[3]);
    EXPECT_EQ(w.profile->expertsUnlocked, 2);
    EXPECT_EQ((std::array{w.profile->fiftyFiftyCount, w.profile->shuffleCount,
                          w.profile->audienceVoteCount, w.profile->expertSuggestCount}),
              (std::array{2, 3, 4, 5}));
    // The hearts follow the same "lives + 1" as the score: with 0 lives left one heart is bright
    // and the other two are reduced.
    ASSERT_EQ(gm.successHearts.size(), 3u);
    EXPECT_EQ(gm.successHearts[0]->color, gm.heartAvailableColor);
    EXPECT_EQ(gm.successHearts[1]->color, gm.heartReducedColor);
    EXPECT_EQ(gm.successHearts[2]->color, gm.heartReducedColor);
    EXPECT_EQ(gm.levelNameLabel->text, w.questions().levelNameText);
    EXPECT_TRUE(gm.showRatinPanel);
    EXPECT_FALSE(w.manager->adsWhilePlaying);
    EXPECT_TRUE(w.Active("Canvas/HintsRewardPanel"));
    EXPECT_TRUE(w.Active("Canvas/RatingPanel")) << "not rated yet, and no rewarded ad";

    // The checks above read the profile in memory. Loading it again proves that the end also wrote
    // it to the save, where the experts are held as expertUnlocked, not expertsUnlocked.
    const auto saved = SaveManager::LoadPlayerStat();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelOptions[0].left_lives, 3);
    EXPECT_EQ(saved->currentScoreofLevel[2], 96);
    EXPECT_EQ(saved->totalLevelsUnlocked, 3);
    EXPECT_EQ(saved->fiftyFiftyCount, 2);
    EXPECT_EQ(saved->expertUnlocked, 2);
}

// Level 0 raises the count from 0 to 1, level 2 from 1 to 2 and level 5 from 2 to 3. A count
// already at the level's target stays, and levels 1 and 4 change nothing.
TEST(MatchFallback, ExpertsUnlockOnLevelsZeroTwoAndFiveBelowTheirCounts) {
    struct Case {
        int level, before, after;
    };
    MatchWorld w;
    OpenPlayable(w, false);
    gamemanagermain& gm = w.controller();
    for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 1}, Case{2, 1, 2}, Case{2, 2, 2}, Case{5, 2, 3},
                          Case{5, 3, 3}, Case{1, 0, 0}, Case{4, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.before));
        gm.state().levelNumber = c.level;
        // The count lives both in the match state and in the profile. Both are set so that they
        // agree whichever one UnlockExperts compares, and because one world serves all the cases
        // in turn.
        gm.state().expertsUnlocked = c.before;
        w.profile->expertsUnlocked = c.before;
        gm.UnlockExperts();
        EXPECT_EQ(w.profile->expertsUnlocked, c.after);
    }
}

TEST(MatchFallback, TheResumeChoiceOffersTheWheelTheRatingPromptOrTheAdvert) {
    struct Case {
        int showBonusPanel, played, coins;
        bool ads, showRatin;
        const char* shown;
    };
    // With the setting at 3 the wheel comes at match 3 but not at match 4; with 0 it comes at
    // match 4 but not at match 3. No counted coins, or no ad loaded, rules it out as well, and
    // then showRatin decides between the rating prompt and the advert step.
    for (const Case& c : {Case{3, 3, 120, true, true, "Canvas/LuckyWheelPanel"},
                          Case{0, 4, 120, true, true, "Canvas/LuckyWheelPanel"},
                          Case{3, 4, 120, true, true, "Canvas/RatingPanel"},
                          Case{2, 2, 0, true, true, "Canvas/RatingPanel"},
                          Case{0, 3, 120, true, false, "Canvas/LadderPanel/Header/WinRibbon"},
                          Case{2, 2, 120, false, false, "Canvas/LadderPanel/Header/WinRibbon"}}) {
        SCOPED_TRACE(std::to_string(c.showBonusPanel) + " " + std::to_string(c.played) + " " +
                     std::to_string(c.coins) + " " + c.shown);
        MatchWorld w;
        OpenPlayable(w, c.ads);
        UseSettings(w, c.showBonusPanel);
        gamemanagermain& gm = w.controller();
        gm.gamePlayedCount = c.played;
        gm.state().coinsCounted = c.coins;
        gm.showRatinPanel = c.showRatin;
        // Mode 2 makes the advert step begin with the ladder's result view. Step 5 against an
        // opponent at 2 is a win, so the win ribbon is the sign that this step was reached.
        gm.gamemode = 2;
        w.state().step = 5;
        w.state().opponent = 2;
        gm.ResumePanelNoClick();
        // The three are checked together, so a case also fails when a second panel opens beside
        // the expected one.
        for (const char* panel : {"Canvas/LuckyWheelPanel", "Canvas/RatingPanel",
                                  "Canvas/LadderPanel/Header/WinRibbon"})
            EXPECT_EQ(w.Active(panel), std::string(panel) == c.shown) << panel;
        EXPECT_FALSE(gm.modezerogameUI->activeSelf());
        if (std::string(c.shown) == "Canvas/LuckyWheelPanel") {
            EXPECT_EQ(gm.luckyWheelText->text, "+120");
            w.Run("tap Canvas/LuckyWheelPanel/Card/NoButton");
            EXPECT_EQ(w.profile->playerCash, 120) << "the counted coins, once";
            EXPECT_TRUE(w.Active("Canvas/ResultsPanel"));
        }
    }
}

TEST(MatchFallback, TheAdvertStepShowsTheOutcomeThenTheNoticeThenTheAdvert) {
    struct Case {
        int reached, opponent;
        const char* ribbon;
        const char* heading;
    };
    // The ribbon comes from comparing the two climbs: 5 against 3 wins, 2 against 4 loses, 3
    // against 3 ties. A loss alone gets the heading about completing the level.
    for (const Case& c : {Case{5, 3, "WinRibbon", "YOU FINISHED WITH"},
                          Case{2, 4, "LostRibbon", "COMPLETE THIS LEVEL TO EARN THE FOLLOWING"},
                          Case{3, 3, "TieRibbon", "YOU FINISHED WITH"}}) {
        SCOPED_TRACE(c.ribbon);
        MatchWorld w;
        OpenPlayable(w, true);
        gamemanagermain& gm = w.controller();
        gm.gamemode = 2;
        w.state().step = c.reached;
        w.state().opponent = c.opponent;
        gm.ShowAdOnGameOver();
        for (const char* ribbon : {"WinRibbon", "LostRibbon", "TieRibbon"})
            EXPECT_EQ(w.Active(std::string("Canvas/LadderPanel/Header/") + ribbon),
                      std::string(ribbon) == c.ribbon)
                << ribbon;
        EXPECT_EQ(gm.resultHeading->text, c.heading);
        // The short waits close in on each moment from both sides: the notice opens between 2.9
        // and 3.1 s after the call, and the advert replaces it between 5.4 and 5.6 s.
        w.world.RunFor(2.9);
        EXPECT_FALSE(w.Active("Canvas/AdPanel"));
        EXPECT_FALSE(tw::AdNetwork::Showing());
        w.world.RunFor(0.2);
        EXPECT_TRUE(w.Active("Canvas/AdPanel")) << "the notice that an advert follows";
        w.world.RunFor(2.3);
        EXPECT_FALSE(tw::AdNetwork::Showing());
        w.world.RunFor(0.2);
        EXPECT_FALSE(w.Active("Canvas/AdPanel"));
        ASSERT_EQ(tw::AdNetwork::Showing(), tw::AdFormat::Interstitial);
        EXPECT_FALSE(w.manager->adsWhilePlaying);
        tw::AdNetwork::CloseShowing();
        EXPECT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/ResultsPanel"); }, 3));
    }
}

TEST(MatchFallback, InTheFirstModeALoadedRewardedInterstitialIsShownAtOnce) {
    MatchWorld w;
    OpenPlayable(w, true);
    UseSettings(w, 0, true);
    // Without a loaded ad the checks below would fail for another reason than the one under test,
    // so that is ruled out first.
    ASSERT_TRUE(w.ads->IsRewardedInterstitialLoaded());
    w.controller().gamemode = 1;
    w.controller().ShowAdOnGameOver();
    // No world time runs between the call and this check, so the advert has to be up when
    // ShowAdOnGameOver returns.
    EXPECT_EQ(tw::AdNetwork::Showing(), tw::AdFormat::RewardedInterstitial);
    EXPECT_TRUE(w.manager->adsShownAfterGameOver);
    EXPECT_FALSE(w.Active("Canvas/LadderPanel/Header/TieRibbon"));
}

TEST(MatchFallback, ALostHealthDisablesTheAnswersAndGoesOnFourSecondsLater) {
    // On the first question no ladder coins are counted yet; after one right answer the
    // first rung's are.
    for (int right : {0, 1}) {
        SCOPED_TRACE(right);
        MatchWorld w;
        OpenPlayable(w, false);
        // An opponent at 9 stays ahead of the player in both rounds, with 0 and with 1 right
        // answer.
        w.state().opponent = 9;
        if (right == 1) {
            w.AnswerRight();
            w.Continue();
            w.UntilAnswerable();
        }
        gamemanagermain& gm = w.controller();
        gm.DecreasePLayerHealth();
        EXPECT_FALSE(OptionsTakeTaps(w.questions()));
        // The rung paid is the one below the current question. On the first question there is
        // none, and the result has to be 0 rather than a read before the start of coinPoints.
        EXPECT_EQ(gm.coinsEarnedInGamePlay(), right == 0 ? 0 : w.questions().coinPoints[0]);
        EXPECT_EQ(gm.levelNameLabel->text, w.questions().levelNameText);
        EXPECT_FALSE(w.manager->adsWhilePlaying);
        w.world.RunFor(3.9);
        EXPECT_TRUE(gm.lifelinePanel->activeSelf());
        EXPECT_TRUE(gm.modezerogameUI->activeSelf());
        w.world.RunFor(0.2);
        EXPECT_FALSE(gm.lifelinePanel->activeSelf());
        EXPECT_FALSE(gm.modezerogameUI->activeSelf());
        EXPECT_EQ(w.profile->gamePlayedCount, gm.gamePlayedCount);
        EXPECT_TRUE(w.Active("Canvas/LadderPanel")) << "no wheel, no rating: the advert step";
    }
}

TEST(MatchFallback, TheCountedCoinsAndTheAdvertBonusArePaidOnlyWhenCoinsWereCounted) {
    struct Case {
        bool bonus;  // the advert's 100 coins, otherwise the counted coins
        int counted, cash, earned;
    };
    // The counted coins go to the wallet and to earnedCoins: 500 + 120 = 620. The bonus adds a
    // flat 100 whatever the count, 500 + 100 = 600, and leaves earnedCoins at 0. A count of 0
    // blocks both.
    for (const Case& c : {Case{false, 0, 500, 0}, Case{false, 120, 620, 120}, Case{true, 0, 500, 0},
                          Case{true, 120, 600, 0}}) {
        SCOPED_TRACE(std::to_string(c.bonus) + " " + std::to_string(c.counted));
        MatchWorld w;
        w.profile->playerCash = 500;
        OpenPlayable(w, false);
        gamemanagermain& gm = w.controller();
        gm.state().coinsCounted = c.counted;
        if (c.bonus)
            gm.AwardCoinsOnRewardedInterstitial();
        else
            gm.IncreaseTotalCoinsBeforeGameOver();
        EXPECT_EQ(w.profile->playerCash, c.cash);
        EXPECT_EQ(w.profile->earnedCoins, c.earned);
        // The controller keeps its own copy of the wallet and a label. Both have to follow the
        // profile, also when nothing was paid.
        EXPECT_EQ(gm.coinsAvailable, c.cash);
        EXPECT_EQ(gm.coinText->text, std::to_string(c.cash));
        // The save is read where a payment was made. A case that pays nothing need not have
        // written one, and the loaded result is used here without first asking whether it holds
        // anything.
        if (c.counted > 0) {
            EXPECT_EQ(SaveManager::LoadPlayerStat()->playerCash, c.cash);
        }
    }
}
