// One reward of a chest: a prize kind with its amount.
#pragma once

#include <cstdint>

#include "player/PrizeType.h"

struct RewardDetail {
    PrizeType type = PrizeType::Coin;
    int32_t amount = 0;

    RewardDetail() = default;
    RewardDetail(PrizeType type, int32_t amount) : type(type), amount(amount) {}
    bool operator==(const RewardDetail&) const = default;
};
