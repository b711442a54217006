// What a rewarded advert is shown for: one value with its payload, handed over by the placement
// that shows the advert and paid by that advert's reward or settled by its close.
#pragma once

#include <variant>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ad {

// A match's own advert, paid by the match controller's reward id (1 to 8: an extra life, the
// wheel, the end-of-match ad, an in-match ad, one more of a lifeline).
struct InMatchReward {
    int rewardedAdId = 0;
};
// The end-of-match wheel: the match's coins multiplied when watched, paid plain when closed.
struct LuckyWheelAd {};
// A second chance after a wrong answer, paid when the advert closes.
struct TryAgainReward {};
// A mystery box's timer finished at once.
struct FinishNowReward {};
// 30 minutes off the current mystery box.
struct SkipReward {};
// The lucky wheel's prize paid twice.
struct SpinDoubleReward {};
// A locked level bought: the level button to buy.
struct LevelUnlockVideoAd {
    tw::Ref<tw::Component> button;
};
// The get-coins button's coins.
struct GetCoinsByWatchingAds {};

}  // namespace ad

using AdPurpose = std::variant<ad::InMatchReward, ad::LuckyWheelAd, ad::TryAgainReward,
                               ad::FinishNowReward, ad::SkipReward, ad::SpinDoubleReward,
                               ad::LevelUnlockVideoAd, ad::GetCoinsByWatchingAds>;

namespace ad {

// The name the purpose goes by in the ads state ("isTryAgainReward", "_LevelUnlockVideoAd",
// ...); none for a match's own advert, which its reward id says.
const char* FlagName(const AdPurpose& purpose);

// The purposes with a name, in the order the ads state lists them.
inline constexpr const char* kFlagNames[] = {
    "_LevelUnlockVideoAd", "getCoinsByWatchingAds", "isLuckyWheelAd",    "isTryAgainReward",
    "isFinishNowReward",   "isSkipReward",          "isSpinDoubleReward"};

}  // namespace ad
