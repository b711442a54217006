// The values of the prize ladder's 14 rungs: the fixed display amounts and the coin prizes
// worked out from the level's prize, with the text of a rung's coin label.
#pragma once

#include <array>
#include <string>

namespace ladder {

inline constexpr int kRungs = 14;

// 500 on rung 0 up to 1,000,000 on rung 13.
std::array<int, kRungs> DollarPoints();

// Rung 13 is worth the level's prize R (1000 when the prize is 0); each rung below is worth
// the one above less R / 10 from rung 12 down to rung 9 and less R / 20 further down.
std::array<int, kRungs> CoinPoints(int levelPrize);

// A rung's display amount: "$ " and the digits in groups of three ("$ 1,000,000").
std::string DollarText(int value);

// Thousands with one decimal and "K" above 1000 ("1.5K"), the plain number otherwise.
std::string CoinLabel(int coins);

}  // namespace ladder
