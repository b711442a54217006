// A date and time of the proleptic Gregorian calendar: 100-nanosecond ticks since midnight of
// 1 January of the year 1, with a kind saying whether it is local time, universal time or
// unspecified. The wall clock (Clock) says what now is and which zone local time belongs to.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace tw {

struct Culture;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside 0 to MaxTicks are clamped into that range.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and time. Fields that name no such moment (a 30 February, a hour 24)
    // are a mistake of the caller: it is logged and the result is 1 January of the year 1.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);
    // The same without logging: nothing when the fields name no moment.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    // The wall clock's present moment, as local time and as universal time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The arithmetic keeps the kind; results beyond the calendar saturate at its ends.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    // Local time in the wall clock's zone; an unspecified time counts as universal.
    DateTime ToLocalTime() const;
    // Universal time; an unspecified time counts as local.
    DateTime ToUniversalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    // The 64-bit binary encoding: the kind in the top two bits (00 unspecified, 01 universal,
    // 10 local) and the ticks in the other 62. A local time is stored as its universal
    // instant and read back as local time of the zone in force when it is read.
    int64_t ToBinary() const;
    // Nothing when the value holds ticks beyond the calendar.
    static std::optional<DateTime> FromBinary(int64_t data);

    // Text in the culture's general pattern (short date, a space, long time), the culture
    // being the device culture unless given.
    std::string ToString() const;
    std::string ToString(const Culture& culture) const;
    // Text in a pattern: one of the standard letters "d" (short date), "t" (short time), "T"
    // (long time), "g" (short date and time), "G" (general), "s" (sortable,
    // 2024-03-14T13:05:09), or a custom pattern of d dd M MM y yy yyyy h hh H HH m mm s ss
    // f.. F.. t tt, "/" and ":" for the culture's separators, quoted or \-escaped literals.
    // Names of months and days (ddd, MMM) are not supported; such a pattern is logged and
    // the general pattern is used.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    // Reads text written in the culture's general pattern; the seconds, or the whole time
    // of day, may be missing, and the sortable pattern is accepted too. The result is of
    // unspecified kind. Nothing when the text is not such a date and time, with the reason
    // in `error` when given.
    static std::optional<DateTime> TryParse(std::string_view text, std::string* error = nullptr);
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture,
                                            std::string* error = nullptr);
    // Reads text in exactly this pattern (as for ToString).
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const Culture& culture,
                                                 std::string* error = nullptr);

    // Differences and comparisons look at the ticks only, whatever the kinds.
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace tw
