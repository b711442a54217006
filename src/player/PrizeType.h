// The kinds of prize a chest, a reward or a lifeline stock hands out.
#pragma once

#include <cstdint>

enum class PrizeType : int32_t {
    Coin = 0,
    Gem = 1,
    FiftyFifty = 2,
    ChangeQuestion = 3,
    Audience = 4,
    ExpertHelp = 5,
};
