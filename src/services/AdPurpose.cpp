/*
 * Maps the type held by an advert purpose to a fixed name, chosen at compile time for each
 * alternative; the payload is not read.
 */
#include "services/AdPurpose.h"

#include <type_traits>

namespace ad {

// Returns null for InMatchReward, so check before making a string of it. A new alternative without
// a branch also compiles and gives null. The names must match those in kFlagNames.
const char* FlagName(const AdPurpose& purpose) {
    return std::visit(
        [](const auto& p) -> const char* {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, LevelUnlockVideoAd>)
                return "_LevelUnlockVideoAd";
            else if constexpr (std::is_same_v<P, GetCoinsByWatchingAds>)
                return "getCoinsByWatchingAds";
            else if constexpr (std::is_same_v<P, LuckyWheelAd>)
                return "isLuckyWheelAd";
            else if constexpr (std::is_same_v<P, TryAgainReward>)
                return "isTryAgainReward";
            else if constexpr (std::is_same_v<P, FinishNowReward>)
                return "isFinishNowReward";
            else if constexpr (std::is_same_v<P, SkipReward>)
                return "isSkipReward";
            else if constexpr (std::is_same_v<P, SpinDoubleReward>)
                return "isSpinDoubleReward";
            else
                return nullptr;
        },
        purpose);
}

}  // namespace ad
