/*
 * Works out payouts, slot layouts and time texts for the mystery boxes from the arguments alone,
 * keeping no state of its own; only the draw depends on chance.
 */
#include "rewards/MysteryBoxRules.h"

#include <cstdio>

#include "platform/engine/Random.h"

namespace boxrules {

int Divisor(int chestType) {
    switch (chestType) {
        case 0:
            return 1;
        case 1:
            return 2;
        default:
            return 3;
    }
}

// With the default ranges a silver chest (divisor 2) gives 25 to 49 coins, 2 to 4 gems and 1 hint,
// as the upper bound is left out.
Draw DrawRewards(int chestType, const Ranges& r) {
    const int f = Divisor(chestType);
    Draw d;
    d.coins = tw::Random::Range(r.minCoins / f, r.maxCoins / f);
    d.gems = tw::Random::Range(r.minGems / f, r.maxGems / f);
    d.hints = tw::Random::Range(r.minHints / f, r.maxHints / f);
    d.hintKind = tw::Random::Range(0, 4);
    return d;
}

// The fraction is dropped: 125 minutes give 12.5 and so 12, while 7 minutes give 0.7, raised to 1.
int FinishGems(double minutesLeft) {
    double n = minutesLeft * 0.1;
    if (n < 1)
        n = 1;
    return static_cast<int>(n);
}

SlotLayout LayoutFor(int boxCount) {
    switch (boxCount) {
        case 1:
            return {{true, false, false, false}, {1.5f, 1, 1, 1}};
        case 2:
            return {{true, true, false, false}, {1.2f, 1.2f, 1, 1}};
        case 3:
            return {{true, true, true, false}, {1, 1.3f, 1, 1}};
        default:
            return {{true, true, true, true}, {1, 1, 1, 1}};
    }
}

std::optional<tw::DateTime> ReadTime(const std::string& text) {
    auto t = tw::DateTime::TryParse(text);
    if (!t)
        return std::nullopt;
    return t->SpecifyKind(tw::DateTimeKind::Local);
}

std::string WriteTime(tw::DateTime local) {
    return local.ToString();
}

std::string TimeLeftText(tw::TimeSpan left) {
    // A negative time would bring a minus sign and shift the eight characters kept below.
    if (left < tw::TimeSpan())
        left = tw::TimeSpan();
    return left.ToString().substr(0, 8);
}

std::string HoursText(int hours, bool twoDigits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, twoDigits ? "%02d:00:00" : "%d:00:00", hours);
    return buf;
}

}  // namespace boxrules
