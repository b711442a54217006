#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/ui/Canvas.h"
#include "scenes/HomeWorld.h"

namespace {

LevelPannelPrefab& Panel(HomeWorld& w, int level) {
    return *w.Levels().Panel(level);
}

bool LockShown(HomeWorld& w, int level) {
    return Panel(w, level).lock_indicator->activeSelf();
}

TEST(LevelMap, AFirstStartWritesARecordForEveryVisibleLevelWithOnlyTheFirstOpen) {
    HomeWorld w;
    ASSERT_TRUE(w.Launch());
    const auto saved = w.Saved();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->levelOptions.size(), 12u);
    for (int n = 0; n < 12; ++n) {
        const SavingButtonDetails& r = saved->levelOptions[n];
        EXPECT_EQ(r.id_no, 1000 + n);
        EXPECT_EQ(r.unlocked, n == 0);
        EXPECT_FALSE(r.brought);
        EXPECT_EQ(r.left_lives, 0);
        EXPECT_EQ(r.max_score, 500);
        EXPECT_EQ(LockShown(w, n), n != 0) << n;
    }
    EXPECT_EQ(saved->levelOptions[0].name, "Washington, D.C");
    EXPECT_EQ(saved->levelOptions[4].name, "Cairo");
    EXPECT_EQ(Panel(w, 4).title_text->text, "Cairo");
    EXPECT_TRUE(Panel(w, 4).landmark_image->sprite);
}

struct FeeCase {
    int level;
    int stake;  // pressed up from 1
    int fee;
};

TEST(LevelMap, TheFeeGrowsWithTheLevelAndTheStake) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        for (auto& r : s.levelOptions)
            r.unlocked = true;
    });
    ASSERT_TRUE(w.Launch());
    const FeeCase cases[] = {{0, 1, 0},    {0, 4, 0},    {1, 1, 400},  {1, 2, 800},
                             {1, 3, 1200}, {1, 4, 1600}, {2, 3, 2400}, {8, 1, 3200}};
    for (const FeeCase& c : cases) {
        w.Select(c.level);
        w.Levels().BetModifier(-3);
        for (int i = 1; i < c.stake; ++i)
            w.Levels().BetModifier(+1);
        w.Frames(1);
        EXPECT_EQ(w.Levels().current_level_cost, c.fee) << c.level << " x" << c.stake;
        EXPECT_EQ(w.Levels().priceText->text, c.fee ? std::to_string(c.fee) : "FREE");
        EXPECT_EQ(w.Levels().priceCoinIcon->activeSelf(), c.fee != 0);
        for (auto& stakeButton : w.Levels().adders_subs)
            EXPECT_EQ(stakeButton->activeSelf(), c.fee != 0);
    }
}

TEST(LevelMap, TheStakeMultipliesThePrizesAndALevelChangeResetsIt) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.levelOptions[2].unlocked = true; });
    ASSERT_TRUE(w.Launch());
    w.Select(2);
    w.Levels().BetModifier(+1);
    w.Levels().BetModifier(+1);
    w.Frames(1);
    ASSERT_EQ(w.Levels().instantiated_prizes.size(), 2u);
    PrizeItem& coins = *w.Levels().instantiated_prizes[0];
    PrizeItem& gems = *w.Levels().instantiated_prizes[1];
    EXPECT_EQ(coins.actual_reward_amt, 3 * 2000);
    EXPECT_EQ(coins.amt_text->text, "6000") << "the coin beside it says what it is";
    EXPECT_EQ(gems.actual_reward_amt, 3 * 2);
    EXPECT_EQ(w.Levels().current_level_cost, 2400);
    w.Select(1);
    EXPECT_EQ(w.Levels().add_bet, 1);
    EXPECT_EQ(w.Levels().instantiated_prizes[0]->amt_text->text, "1000");
}

TEST(LevelMap, TheStakeStaysWithinOneToFour) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    struct {
        int presses;
        int step;
        int stake;
    } const cases[] = {{1, -1, 1}, {3, +1, 4}, {4, +1, 4}, {9, +1, 4}};
    for (const auto& c : cases) {
        w.Levels().add_bet = 1;
        for (int i = 0; i < c.presses; ++i)
            w.Levels().BetModifier(c.step);
        EXPECT_EQ(w.Levels().add_bet, c.stake) << c.presses << " x " << c.step;
    }
    w.Levels().add_bet = 4;
    w.Levels().BetModifier(+1);
    EXPECT_EQ(w.Levels().add_bet, 4);
}

TEST(LevelMap, BuyingLevelFiveOpensItAtOnceAndSaves) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.playerGem = 40; });
    ASSERT_TRUE(w.Launch());
    w.Select(5);
    ASSERT_TRUE(w.Levels().lockedPlayButton->activeSelf());
    EXPECT_EQ(w.Levels().lockedPriceText->text, "x15");
    const auto before = HomeWorld::SaveFileIdentity();
    w.Levels().BuyLevel();
    EXPECT_EQ(w.Profile().playerGem, 25);
    EXPECT_TRUE(w.Levels().current_sbd()->unlocked);
    EXPECT_TRUE(w.Levels().current_sbd()->brought);
    EXPECT_FALSE(LockShown(w, 5));
    EXPECT_NE(HomeWorld::SaveFileIdentity(), before);
    const auto saved = w.Saved();
    EXPECT_TRUE(saved->levelOptions[5].unlocked && saved->levelOptions[5].brought);
    EXPECT_EQ(w.Message(), "New level unlocked!");
    w.Frames(1);
    EXPECT_FALSE(w.Levels().lockedPlayButton->activeSelf());
    EXPECT_EQ(w.Levels().total_unlocked_levels, 2);
    EXPECT_EQ(w.Levels().max_level_reached, 6);
    EXPECT_EQ(w.Achievements().lvl_unlocked, 6) << "the challenges of six levels are on offer";
    AchievementPrefab* bought = w.Achievements().FindEntry("5/1000");
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->completed) << "buying level 5 counts for its challenge";
}

TEST(LevelMap, TooFewGemsOrCoinsChangeNothingAndSayWhy) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.playerCash = 300;
        s.levelOptions[1].unlocked = true;
    });
    ASSERT_TRUE(w.Launch());
    const std::string home = tw::World::Current().ActiveScene().name;

    w.Select(5);
    w.Levels().BuyLevel();
    EXPECT_EQ(w.Message(), "Not enough gems!") << "10 gems for a price of 15";
    EXPECT_EQ(w.Profile().playerGem, 10);
    EXPECT_FALSE(w.Levels().current_sbd()->unlocked);

    w.Select(1);
    NextLevel::CurrentLevelIndex = 1000;
    w.Levels().LoadLevel();
    EXPECT_EQ(w.Message(), "Not enough coins!");
    EXPECT_EQ(w.Profile().playerCash, 300);
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1000);
    w.world.RunFor(3);
    EXPECT_EQ(tw::World::Current().ActiveScene().name, home);
    EXPECT_EQ(w.Played("error"), 2);
}

TEST(LevelMap, PlayingAPaidLevelTakesTheFeeAndHandsTheLevelOver) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.levelOptions[1].unlocked = true; });
    ASSERT_TRUE(w.Launch());
    w.Select(1);
    w.Levels().BetModifier(+1);
    w.Frames(1);
    w.Levels().LoadLevel();
    EXPECT_EQ(w.Profile().playerCash, 200);
    EXPECT_EQ(NextLevel::CurrentLevelCoinCost, 800);
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1001);
    EXPECT_EQ(NextLevel::MaxLevelIndex, 1012);
    EXPECT_EQ(NextLevel::NextLevelCoinCost, 800) << "the next level's fee at stake 1";
    EXPECT_EQ(NextLevel::NextLevelGemValue, 6);
    EXPECT_FALSE(NextLevel::IsNextLevelUnlocked);
    EXPECT_EQ(NextLevel::TotalRewardCoin, 2000) << "the first prize at the stake";
    EXPECT_EQ(NextLevel::TotalGemReward, 1) << "the gems without the stake";
    EXPECT_EQ(GameManager::Instance->current_level_name, "Paris");
    EXPECT_EQ(GameManager::Instance->nextLevel, "GamePage");
    EXPECT_EQ(w.Wallet().current_level_id, 1001);
    EXPECT_EQ(w.Wallet().currentLevelNumber, 1);
    EXPECT_EQ(w.Wallet().gameMode, 0);
    // The screen fades out, then the game screen opens.
    w.world.RunFor(0.6);
    EXPECT_FLOAT_EQ(w.Object("FaderCanvas/Fader")->GetComponent<tw::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(w.RunUntilScene("GamePage", 15));
}

TEST(LevelMap, PlayOnALockedLevelOnlySoundsTheLock) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    w.Select(3);
    w.Levels().LoadLevel();
    w.world.RunFor(3);
    EXPECT_EQ(w.Profile().playerCash, 1000);
    EXPECT_EQ(w.world.ActiveScene().name, "MainPage");
    EXPECT_FALSE(w.Active("Canvas/MessageLine"));
    EXPECT_EQ(w.Played("error"), 1) << "the locked-level clip";
}

TEST(LevelMap, ABoughtLevelOpensInTheNextFrameWithOneSaveAndIdleFramesSaveNothing) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.levelOptions[3].brought = true;
        s.levelOptions[2].unlocked = true;
        s.levelOptions[2].left_lives = 3;
    });
    ASSERT_TRUE(w.Launch(3));
    EXPECT_TRUE(w.Levels().Record(3)->unlocked);
    EXPECT_FALSE(LockShown(w, 3));
    EXPECT_TRUE(Panel(w, 2).completion_indicator->activeSelf());
    EXPECT_TRUE(w.Achievements().FindEntry("2/2000")->completed)
        << "a completed level counts for its challenge";
    const auto idle = HomeWorld::SaveFileIdentity();
    w.Frames(300);
    EXPECT_EQ(HomeWorld::SaveFileIdentity(), idle) << "five idle seconds write nothing";
}

TEST(LevelMap, BackFromANextLevelChoiceTheLevelOpensAndStartsAtOnce) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.levelOptions[2].unlocked = true; });
    NextLevel::NextLevelIndex = 1;
    NextLevel::CurrentLevelIndex = 1003;
    ASSERT_TRUE(w.Launch(0));
    EXPECT_TRUE(w.Levels().Record(3)->unlocked);
    EXPECT_TRUE(w.Saved()->levelOptions[3].unlocked);
    EXPECT_EQ(NextLevel::CurrentLevelCoinCost, 1200);
    EXPECT_EQ(NextLevel::NextLevelCoinCost, 1600) << "the fee of the level after the one played";
    EXPECT_EQ(NextLevel::NextLevelGemValue, 12);
    EXPECT_FALSE(NextLevel::IsNextLevelUnlocked);
    EXPECT_EQ(NextLevel::TotalRewardCoin, 3000);
    EXPECT_EQ(NextLevel::TotalGemReward, 2);
    EXPECT_EQ(GameManager::Instance->current_level_name, "New York");
    EXPECT_EQ(w.Wallet().current_level_id, 1003);
    EXPECT_EQ(w.Wallet().currentLevelNumber, 3);
    EXPECT_EQ(w.Profile().playerCash, 1000) << "the match took the fee already";
    EXPECT_TRUE(w.RunUntilScene("GamePage", 15));
    NextLevel::NextLevelIndex = 0;
}

TEST(LevelMap, TheFirstRunStartsTheTutorialLevelForFree) {
    HomeWorld w;
    ASSERT_TRUE(w.Launch(0));
    EXPECT_EQ(GameManager::Instance->current_level_name, "Washington, D.C");
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1000);
    EXPECT_EQ(NextLevel::MaxLevelIndex, 1012);
    EXPECT_EQ(w.Wallet().current_level_id, 1000);
    EXPECT_EQ(w.Wallet().currentLevelNumber, 0);
    EXPECT_FALSE(w.Wallet().first_load);
    EXPECT_EQ(w.Profile().playerCash, 1000);
    EXPECT_TRUE(w.RunUntilScene("GamePage", 15));
    EXPECT_EQ(tw::PlayerPrefs::GetInt("IsTutorialShown", -1), 0);
}

TEST(LevelMap, MoreThanThreeOpenLevelsCountForTheirChallenge) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        for (int n = 1; n < 4; ++n)
            s.levelOptions[n].unlocked = true;
    });
    ASSERT_TRUE(w.Launch());
    AchievementPrefab* open = w.Achievements().FindEntry("1/0");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->completed);
}

}  // namespace
