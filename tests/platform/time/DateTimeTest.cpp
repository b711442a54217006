#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/time/Clock.h"
#include "platform/time/Culture.h"
#include "platform/time/DateTime.h"

using namespace tw;

namespace {

// Local time two hours ahead of universal time, standing at 14 March 2024, 10:00 local.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::Clear();
        clock = std::make_shared<ManualClock>(DateTime(2024, 3, 14, 10, 0, 0), TimeSpan(2, 0, 0));
        previous = Clock::Set(clock);
    }
    void TearDown() override { Clock::Set(previous); }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<const Clock> previous;
};

}  // namespace

TEST_F(DateTimeTest, CalendarFieldsAndTicksAgree) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        int dayOfWeek, dayOfYear;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},            // a Monday
        {1600, 3, 1, 12, 0, 0, 0, 3, 61},       // after a leap day of a 400-year
        {1900, 2, 28, 23, 59, 59, 999, 3, 59},  // 1900 was no leap year
        {1970, 1, 1, 0, 0, 0, 0, 4, 1},
        {2024, 2, 29, 13, 5, 9, 250, 4, 60},
        {9999, 12, 31, 23, 59, 59, 999, 5, 365},
    };
    for (const auto& c : cases) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        const DateTime back(t.Ticks());
        EXPECT_EQ((std::vector<int>{back.Year(), back.Month(), back.Day(), back.Hour(),
                                    back.Minute(), back.Second(), back.Millisecond()}),
                  (std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms}))
            << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.y;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.y;
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
}

TEST_F(DateTimeTest, FieldsThatNameNoMomentAreRefused) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(2024, 4, 31));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::TryCreate(0, 12, 31));
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29));

    const DateTime bad(2023, 2, 29, 10, 0, 0);
    EXPECT_EQ(bad.Ticks(), 0);
    EXPECT_TRUE(Debug::Contains("No such date and time: 2023-2-29"));
}

TEST_F(DateTimeTest, ArithmeticAndDifferences) {
    const DateTime start(2024, 3, 14, 10, 0, 0, DateTimeKind::Local);
    const DateTime end = start.AddHours(3);
    EXPECT_EQ(end, DateTime(2024, 3, 14, 13, 0, 0));
    EXPECT_EQ(end.Kind(), DateTimeKind::Local);
    EXPECT_EQ(start.AddDays(18).Month(), 4);
    EXPECT_EQ(start.AddMinutes(-30).Hour(), 9);
    EXPECT_EQ(start.AddSeconds(0.1).Ticks() - start.Ticks(), 1'000'000);

    const TimeSpan left = end - start.AddMinutes(90).AddSeconds(15);
    EXPECT_DOUBLE_EQ(left.TotalSeconds(), 5385);
    EXPECT_DOUBLE_EQ(left.TotalMinutes(), 89.75);
    EXPECT_DOUBLE_EQ(left.TotalHours(), 5385.0 / 3600);
    EXPECT_EQ((start - end).TotalHours(), -3);

    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue()) << "saturates";
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(start.AddDays(1e300), DateTime::MaxValue());
}

TEST(TimeSpan, PartsAndText) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const std::vector<Case> cases = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(3, 0, 0), "03:00:00"},
        {TimeSpan(2, 59, 59) + TimeSpan::FromMilliseconds(500), "02:59:59.5000000"},
        {TimeSpan(1, 4, 0, 0), "1.04:00:00"},
        {TimeSpan::FromSeconds(-1), "-00:00:01"},
        {TimeSpan(1), "00:00:00.0000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.span.ToString(), c.text);

    const TimeSpan s = TimeSpan(1, 4, 59, 1) + TimeSpan::FromMilliseconds(20);
    EXPECT_EQ((std::vector<int>{s.Days(), s.Hours(), s.Minutes(), s.Seconds(), s.Milliseconds()}),
              (std::vector<int>{1, 4, 59, 1, 20}));
    EXPECT_EQ((-s).Hours(), -4);
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan(std::numeric_limits<int64_t>::min()).ToString().substr(0, 9), "-10675199");
}

TEST_F(DateTimeTest, WallClockGivesLocalAndUniversalTime) {
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 14, 10, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 14, 8, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 14));

    clock->Advance(TimeSpan(15, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 15, 1, 0, 0));
    clock->Set(DateTime(2024, 3, 14, 23, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 15, 1, 0, 0));
    clock->SetUtcOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 14, 18, 0, 0));
}

TEST_F(DateTimeTest, ConversionsBetweenKinds) {
    const DateTime utc(2024, 3, 14, 8, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 3, 14, 10, 0, 0, DateTimeKind::Local);
    const DateTime plain(2024, 3, 14, 10, 0, 0);
    EXPECT_EQ(utc.ToLocalTime(), local);
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(plain.ToUniversalTime(), utc) << "unspecified counts as local here";
    EXPECT_EQ(plain.ToLocalTime(), DateTime(2024, 3, 14, 12, 0, 0)) << "and as universal here";
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
}

TEST_F(DateTimeTest, BinaryEncodingCarriesTheKindInTheTopBits) {
    const DateTime local(2024, 3, 14, 10, 0, 0, DateTimeKind::Local);
    const DateTime utc(2024, 3, 14, 8, 0, 0, DateTimeKind::Utc);
    const DateTime plain(2024, 3, 14, 10, 0, 0);
    const auto top = [](int64_t v) { return static_cast<uint64_t>(v) >> 62; };
    const auto low = [](int64_t v) { return v & 0x3FFF'FFFF'FFFF'FFFF; };

    EXPECT_EQ(top(local.ToBinary()), 2u);
    EXPECT_EQ(low(local.ToBinary()), utc.Ticks()) << "a local time is stored as universal";
    EXPECT_EQ(top(utc.ToBinary()), 1u);
    EXPECT_EQ(low(utc.ToBinary()), utc.Ticks());
    EXPECT_EQ(plain.ToBinary(), plain.Ticks());

    for (const DateTime& t : {local, utc, plain}) {
        const auto back = DateTime::FromBinary(t.ToBinary());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), t.Ticks());
        EXPECT_EQ(back->Kind(), t.Kind());
    }

    // Read in another zone, a stored local start is the same instant in that zone's time.
    const int64_t stored = local.ToBinary();
    clock->SetUtcOffset(TimeSpan(-5, 0, 0));
    const auto elsewhere = DateTime::FromBinary(stored);
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(*elsewhere, DateTime(2024, 3, 14, 3, 0, 0));
    EXPECT_EQ(elsewhere->Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, BinaryEncodingEdges) {
    // Half an hour into year 1 at two hours ahead lies before year 1 in universal time.
    const DateTime early(1, 1, 1, 0, 30, 0, DateTimeKind::Local);
    const auto back = DateTime::FromBinary(early.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, early);

    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1)) << "ticks beyond the calendar";
    EXPECT_FALSE(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFF));
    EXPECT_FALSE(DateTime::FromBinary(
        static_cast<int64_t>(0x4000'0000'0000'0000 | (DateTime::MaxTicks + 1))));
    // The last local instant read where local time is further ahead runs off the calendar.
    const int64_t last = DateTime::MaxValue().SpecifyKind(DateTimeKind::Local).ToBinary();
    clock->SetUtcOffset(TimeSpan(5, 0, 0));
    EXPECT_FALSE(DateTime::FromBinary(last));
}

TEST(TimeZone, LocalTimesAroundAChangeOfClocks) {
    // One hour ahead until 31 March 2024 01:00 universal, two hours until 27 October 01:00.
    struct SummerZone : TimeZone {
        TimeSpan UtcOffsetAt(int64_t utc) const override {
            const bool summer = utc >= DateTime(2024, 3, 31, 1, 0, 0).Ticks() &&
                                utc < DateTime(2024, 10, 27, 1, 0, 0).Ticks();
            return TimeSpan(summer ? 2 : 1, 0, 0);
        }
    } zone;
    struct Case {
        DateTime local;
        int hours;
    };
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 31, 1, 30, 0), 1},   // before the change
        {DateTime(2024, 3, 31, 2, 30, 0), 1},   // skipped: standard time
        {DateTime(2024, 3, 31, 3, 30, 0), 2},   // after the change
        {DateTime(2024, 10, 27, 1, 30, 0), 2},  // before the change back
        {DateTime(2024, 10, 27, 2, 30, 0), 1},  // repeated: standard time
        {DateTime(2024, 10, 27, 3, 30, 0), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zone.UtcOffsetForLocal(c.local.Ticks()), TimeSpan(c.hours, 0, 0))
            << c.local.ToString("s", *Culture::Find("en-US"));
}
