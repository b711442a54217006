#include "match/LadderValues.h"

#include <cstdio>

namespace ladder {

std::array<int, kRungs> DollarPoints() {
    return {500,   1000,  2000,  3000,   5000,   8000,   12500,
            15000, 25000, 50000, 100000, 250000, 500000, 1000000};
}

std::array<int, kRungs> CoinPoints(int levelPrize) {
    const int prize = levelPrize == 0 ? 1000 : levelPrize;
    std::array<int, kRungs> coins{};
    int value = prize;
    for (int step = kRungs - 1; step >= 0; --step) {
        coins[step] = value;
        value -= step >= 10 ? prize / 10 : prize / 20;
    }
    return coins;
}

std::string DollarText(int value) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return "$ " + digits;
}

std::string CoinLabel(int coins) {
    if (coins <= 1000)
        return std::to_string(coins);
    char text[32];
    std::snprintf(text, sizeof text, "%.1fK", coins / 1000.0);
    return text;
}

}  // namespace ladder
