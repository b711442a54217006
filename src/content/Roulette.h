// The content document's roulette tuning (kept, not used: the lucky wheel has its own tables).
#pragma once

#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/Text.h"

struct SectorBalance {
    int rewardAmount = 0;
    int rewardChance = 0;
    tw::json::Text rewardIconName;
};
TW_JSON_FIELDS(SectorBalance, rewardAmount, rewardChance, rewardIconName)

struct Roulette {
    int priceCooldownInSeconds = 0;
    int priceMultiplier = 0;
    int priceToSpin = 0;
    std::vector<SectorBalance> sectorBalance;
    int showWatchAdButtonAfterSpin = 0;
};
TW_JSON_FIELDS(Roulette, priceCooldownInSeconds, priceMultiplier, priceToSpin, sectorBalance,
               showWatchAdButtonAfterSpin)
