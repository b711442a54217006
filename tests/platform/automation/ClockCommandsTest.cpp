// The play-testing clock: the times and spans it reads, and the script commands that move it.
#include <gtest/gtest.h>

#include "platform/automation/ClockCommands.h"
#include "platform/automation/Script.h"
#include "platform/time/Clock.h"
#include "support/TestWorld.h"

namespace {

TEST(ClockCommands, ReadsTimesAndSpans) {
    EXPECT_EQ(tw::ParseClockTime("2026-03-02 10:00"),
              tw::DateTime(2026, 3, 2, 10, 0, 0, tw::DateTimeKind::Local));
    EXPECT_EQ(tw::ParseClockTime("2026-03-02T10:00:30"),
              tw::DateTime(2026, 3, 2, 10, 0, 30, tw::DateTimeKind::Local));
    for (const char* bad : {"", "2026-3-2 10:00", "2026-02-30 10:00", "2026-03-02 25:00",
                            "2026-03-02 10:00:0", "tomorrow"})
        EXPECT_FALSE(tw::ParseClockTime(bad)) << bad;
    EXPECT_EQ(tw::ParseClockSpan("3h"), tw::TimeSpan(3, 0, 0));
    EXPECT_EQ(tw::ParseClockSpan("1h30m"), tw::TimeSpan(1, 30, 0));
    EXPECT_EQ(tw::ParseClockSpan("2d"), tw::TimeSpan(2, 0, 0, 0));
    EXPECT_EQ(tw::ParseClockSpan("45s"), tw::TimeSpan(0, 0, 45));
    for (const char* bad : {"", "3", "h", "3x", "-3h"})
        EXPECT_FALSE(tw::ParseClockSpan(bad)) << bad;
}

TEST(ClockCommands, ScriptSetsAndAdvancesTheWallClock) {
    TestWorld w;
    auto previous = tw::Clock::Set(nullptr);
    tw::RegisterClockCommands();
    tw::ScriptRunner runner(w.world);
    ASSERT_TRUE(runner.Execute("clock set 2026-03-02 10:00").ok);
    EXPECT_EQ(tw::DateTime::Now(), tw::DateTime(2026, 3, 2, 10, 0, 0));
    ASSERT_TRUE(runner.Execute("clock advance 3h").ok);
    EXPECT_EQ(tw::DateTime::Now(), tw::DateTime(2026, 3, 2, 13, 0, 0));
    // The clock runs on with the frames.
    ASSERT_TRUE(runner.Execute("wait 2").ok);
    EXPECT_NEAR((tw::DateTime::Now() - tw::DateTime(2026, 3, 2, 13, 0, 0)).TotalSeconds(), 2, 0.05);
    EXPECT_EQ(runner.Execute("clock").message.substr(0, 16), "2026-03-02T13:00");
    EXPECT_FALSE(runner.Execute("clock advance soon").ok);
    EXPECT_FALSE(runner.Execute("clock set 10:00").ok);
    tw::Clock::Set(previous);
}

}  // namespace
