#include "platform/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tw {
namespace {

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    if (std::isnan(ticks))
        return TimeSpan();
    // 2^63 as a double; every double below it converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit)
        return TimeSpan(std::numeric_limits<int64_t>::max());
    if (ticks < -kLimit)
        return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
             seconds * TicksPerSecond) {}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return FromUnits(ms, TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned, so that the smallest span prints too.
    const bool negative = ticks_ < 0;
    const uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t days = t / TicksPerDay;
    const auto hours = static_cast<unsigned>(t / TicksPerHour % 24);
    const auto minutes = static_cast<unsigned>(t / TicksPerMinute % 60);
    const auto seconds = static_cast<unsigned>(t / TicksPerSecond % 60);
    const auto fraction = static_cast<unsigned>(t % TicksPerSecond);
    char buf[64];
    int n = 0;
    if (negative)
        buf[n++] = '-';
    if (days > 0)
        n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0)
        std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

}  // namespace tw
