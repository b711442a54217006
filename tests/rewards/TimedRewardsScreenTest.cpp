// The free timed box, the hidden reward timer and the daily reward panel on the home screen,
// on a wall clock the test moves, across restarts kept in the preference store.
#include <gtest/gtest.h>

#include "platform/io/PlayerPrefs.h"
#include "rewards/RewardsWorld.h"
#include "rewards/TimerReward.h"
#include "rewards/TimerRewardHidden.h"

namespace {

// Object path of the box on the home screen; the tests add "/Timer" for its label and "/Glow" for
// its glow.
const char* kTimedBox = "Canvas/HomePanel/TimedBox";

// Follows one four-hour period from claim to ready: payment, the stored start, the label at chosen
// times, and the key's removal.
TEST(TimedBoxScreen, ClaimingStartsACountdownThatEndsReady) {
    RewardsWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.Text(std::string(kTimedBox) + "/Timer"), "Ready");
    EXPECT_TRUE(w.Active(std::string(kTimedBox) + "/Glow"));
    const int cash = w.Profile().playerCash;
    // The clock stands at 10:00:00 while the box is claimed.
    w.clock->FollowWorld(false);
    // With following off, the frames run by the tap and the reveal no longer move the wall clock.
    // The stored start is therefore exactly 10:00:00 and the label a full four hours.
    w.clock->Set(Local(10));
    Tap(w, kTimedBox);
    EXPECT_EQ(w.Text(std::string(kTimedBox) + "/Timer"), "4h 0m ");
    // Paid at once, revealed card by card.
    const std::vector<RewardDetail> shown = w.Reveal().currentPrizes;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].type, PrizeType::Coin);
    EXPECT_EQ(shown[1].type, PrizeType::Gem);
    EXPECT_TRUE(w.Boxes().IsDailyReward);
    ASSERT_TRUE(tw::PlayerPrefs::HasKey(kTimedBoxKey));
    EXPECT_EQ(tw::PlayerPrefs::GetString(kTimedBoxKey), std::to_string(Local(10).ToBinary()));
    w.WatchReveal();
    w.world.RunFor(2);
    EXPECT_FALSE(w.Boxes().IsDailyReward);
    // Cash grows by the first card's amount alone, so the other two cards must add no coins.
    EXPECT_EQ(w.Profile().playerCash, cash + shown[0].amount);

    // The period ends at 14:00 and the label shows what is left. At 10:00:59 that is 3:59:01, and
    // the seconds are dropped while hours remain, so 10:01:00 reads the same. At 13:59:01 only 59
    // seconds are left, and zero reads "Ready". The times rise, so the last row leaves the period
    // ended for the checks after the loop.
    const std::pair<tw::DateTime, const char*> labels[] = {
        {Local(10, 0, 59), "3h 59m "}, {Local(10, 1), "3h 59m "}, {Local(13, 59), "1m 0s "},
        {Local(13, 59, 1), "59s"},     {Local(14), "Ready"},
    };
    for (auto [at, label] : labels) {
        w.clock->Set(at);
        w.Frames(2);
        EXPECT_EQ(w.Text(std::string(kTimedBox) + "/Timer"), label) << at.ToString();
    }
    EXPECT_FALSE(tw::PlayerPrefs::HasKey(kTimedBoxKey));
    EXPECT_TRUE(w.Active(std::string(kTimedBox) + "/Glow"));
}

// A start stored at 9:00 runs until 13:00. The clock opens at 10:00 and moves with the world, so
// after the launch slightly under three hours remain, hence "2h 59m".
TEST(TimedBoxScreen, APeriodRunningIsNeitherPaidNorRestarted) {
    RewardsWorld w;
    rewardtimer::StoreStart(kTimedBoxKey, Local(9));
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.Text(std::string(kTimedBox) + "/Timer"), "2h 59m ");
    EXPECT_FALSE(w.Active(std::string(kTimedBox) + "/Glow"));
    const int cash = w.Profile().playerCash;
    Tap(w, kTimedBox);
    auto* timer = tw::FindObjectOfType<TimerReward>();
    // Called directly besides the tap, so both ways of starting must leave the 9:00 start alone,
    // in the component and in the store.
    timer->StartTiming();
    w.world.RunFor(3);
    EXPECT_EQ(w.Profile().playerCash, cash);
    EXPECT_FALSE(w.Reveal().IsRunning());
    EXPECT_EQ(timer->TimerStart, Local(9));
    EXPECT_EQ(tw::PlayerPrefs::GetString(kTimedBoxKey), std::to_string(Local(9).ToBinary()));
}

TEST(TimedBoxScreen, APeriodThatEndedWhileClosedIsReadyAtOnce) {
    RewardsWorld w;
    // Started at 10:00 for four hours; the game closed at 12:00 and opens again at 15:00.
    w.clock->Set(Local(15));
    rewardtimer::StoreStart(kTimedBoxKey, Local(10));
    w.StoreProfile();
    ASSERT_TRUE(w.Launch(0.1));
    EXPECT_EQ(w.Text(std::string(kTimedBox) + "/Timer"), "Ready");
    EXPECT_FALSE(tw::PlayerPrefs::HasKey(kTimedBoxKey));
}

// Cash is read once before the loop, so the expected gain adds up: 500 after the first hour, 1000
// after the second. The second payment also needs the first to have started a new period.
TEST(HiddenRewardTimer, PaysEachPeriodAndStartsTheNext) {
    RewardsWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    auto* timer = tw::NewObject("Hourly")->AddComponent<TimerRewardHidden>();
    timer->unique_name = "Hourly";
    timer->Hours = 1;
    timer->autoReward = true;
    w.Frames(2);
    ASSERT_TRUE(timer->inProgress);
    const int cash = w.Profile().playerCash;
    for (int period = 1; period <= 2; ++period) {
        w.clock->Advance(tw::TimeSpan(1, 0, 0));
        w.world.RunFor(2);
        EXPECT_EQ(w.Profile().playerCash, cash + 500 * period);
        EXPECT_TRUE(timer->inProgress);
        EXPECT_TRUE(tw::PlayerPrefs::HasKey("Hourly"));
    }
}

TEST(DailyRewardPanel, ShowsWhenTheDayHasPassedAndPaysOnce) {
    RewardsWorld w;
    // The world's constructor stored the last reward at 9:00 on day 2, so 25 hours have passed
    // here.
    w.clock->Set(Local(10, 0, 0, 3));  // a day and an hour after the last one
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.Active("PopupCanvas/DailyReward"));
    EXPECT_TRUE(tw::PlayerPrefs::HasKey(kDailyKey));
    const int cash = w.Profile().playerCash, gems = w.Profile().playerGem;
    Tap(w, "PopupCanvas/DailyReward/Card/Claim");
    w.world.RunFor(3);
    EXPECT_FALSE(w.Active("PopupCanvas/DailyReward"));
    EXPECT_EQ(w.Profile().playerCash, cash + 500);
    EXPECT_EQ(w.Profile().playerGem, gems + 5);
}

// Only an hour has passed since the start that the world's constructor stored.
TEST(DailyRewardPanel, StaysAwayTheSameDay) {
    RewardsWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    EXPECT_FALSE(w.Active("PopupCanvas/DailyReward"));
}

}  // namespace
