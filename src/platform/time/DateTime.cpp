#include "platform/time/DateTime.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/time/Clock.h"

namespace tw {
namespace {

constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr uint64_t kLocalBit = 0x8000'0000'0000'0000;
constexpr uint64_t kUtcBit = 0x4000'0000'0000'0000;
// Universal ticks of a local time stored in 62 bits wrap below this (times a little before
// year 1 universal); it is 2^62.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000;

int64_t Clamp(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Days from 1 January of the year 1 to the given date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;  // y >= 0 for every year from 1
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;  // March is 0
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Day 0 of this count is 1 March of the year 0; 1 January of the year 1 is day 306.
    return static_cast<int64_t>(era) * 146097 + doe - 306;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t days) {
    const int64_t z = days + 306;
    const int64_t era = z / 146097;
    const auto doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    const auto year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay);
}

const TimeZone& LocalZone() {
    return Clock::Current().Zone();
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (auto t = TryCreate(year, month, day, hour, minute, second, millisecond, kind)) {
        ticks_ = t->ticks_;
        return;
    }
    Debug::LogError("No such date and time: " + std::to_string(year) + "-" + std::to_string(month) +
                    "-" + std::to_string(day) + " " + std::to_string(hour) + ":" +
                    std::to_string(minute) + ":" + std::to_string(second) + "." +
                    std::to_string(millisecond));
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    const int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                          hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                          second * TimeSpan::TicksPerSecond +
                          millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::UtcNow() {
    return DateTime(Clock::Current().UtcTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return TimeOfDay().Hours();
}
int DateTime::Minute() const {
    return TimeOfDay().Minutes();
}
int DateTime::Second() const {
    return TimeOfDay().Seconds();
}
int DateTime::Millisecond() const {
    return TimeOfDay().Milliseconds();
}
// 1 January of the year 1 was a Monday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t d = span.Ticks();
    if (d > MaxTicks - ticks_)
        return DateTime(MaxTicks, kind_);
    if (d < -ticks_)
        return DateTime(0, kind_);
    return DateTime(ticks_ + d, kind_);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local)
        return *this;
    const TimeSpan offset = LocalZone().UtcOffsetAt(ticks_);
    return DateTime(ticks_, DateTimeKind::Local).Add(offset);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc)
        return *this;
    const TimeSpan offset = LocalZone().UtcOffsetForLocal(ticks_);
    return DateTime(ticks_, DateTimeKind::Utc).Add(-offset);
}

int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Unspecified:
            return ticks_;
        case DateTimeKind::Utc:
            return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcBit);
        case DateTimeKind::Local:
            break;
    }
    // Not clamped: a local time just after year 1 may lie before it in universal time.
    int64_t utc = ticks_ - LocalZone().UtcOffsetForLocal(ticks_).Ticks();
    if (utc < 0)
        utc += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalBit);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    const auto bits = static_cast<uint64_t>(data);
    int64_t ticks = data & kTicksMask;
    if (bits & kLocalBit) {
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay)
            ticks -= kTicksCeiling;
        const int64_t local = ticks + LocalZone().UtcOffsetAt(Clamp(ticks)).Ticks();
        if (local < 0 || local > MaxTicks)
            return std::nullopt;
        return DateTime(local, DateTimeKind::Local);
    }
    if (ticks > MaxTicks)
        return std::nullopt;
    return DateTime(ticks, bits & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace tw
