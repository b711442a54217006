#include "match/ChestTier.h"

ChestTier ChestTierForStep(int reachedStep) {
    if (reachedStep >= 14)
        return ChestTier::Gold;
    if (reachedStep >= 8)
        return ChestTier::Silver;
    return ChestTier::Bronze;
}
