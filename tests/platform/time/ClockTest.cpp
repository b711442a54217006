#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/World.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

using namespace tw;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Set(previous); }
    std::shared_ptr<const Clock> previous = Clock::Set(nullptr);
};

}  // namespace

TEST_F(ClockTest, SystemClockByDefault) {
    EXPECT_NE(dynamic_cast<const SystemClock*>(&Clock::Current()), nullptr);
    const DateTime now = DateTime::UtcNow();
    EXPECT_GE(now.Year(), 2024);
    const DateTime local = DateTime::Now();
    EXPECT_LE((local - now).Duration(), TimeSpan(14, 1, 0)) << "within a zone's offset";
}

TEST_F(ClockTest, ManualClockCanRunWithTheWorld) {
    auto clock = std::make_shared<ManualClock>(DateTime(2024, 3, 14, 10, 0, 0));
    Clock::Set(clock);
    {
        World world;
        clock->FollowWorld(true);
        world.RunFor(2.0);
        EXPECT_NEAR((DateTime::Now() - DateTime(2024, 3, 14, 10, 0, 0)).TotalSeconds(), 2.0, 0.05);
        world.timeScale = 0;  // real time runs on while the game is paused
        world.RunFor(1.0);
        EXPECT_NEAR((DateTime::Now() - DateTime(2024, 3, 14, 10, 0, 0)).TotalSeconds(), 3.0, 0.05);
    }
    const DateTime before = DateTime::Now();
    {
        World next;  // a fresh world starts its time at 0: the clock must not run back
        EXPECT_EQ(DateTime::Now(), before);
        next.RunFor(1.0);
        EXPECT_NEAR((DateTime::Now() - before).TotalSeconds(), 1.0, 0.05);
        clock->FollowWorld(false);
        const DateTime stopped = DateTime::Now();
        next.RunFor(1.0);
        EXPECT_EQ(DateTime::Now(), stopped);
        clock->Set(DateTime(2024, 3, 14, 12, 0, 0));
        EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 14, 12, 0, 0));
    }
}
