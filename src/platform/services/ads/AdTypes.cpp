#include "platform/services/ads/AdTypes.h"

#include <array>
#include <utility>

namespace tw {
namespace {
constexpr std::array<std::pair<AdFormat, std::string_view>, 5> kNames{{
    {AdFormat::Banner, "banner"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::RewardedInterstitial, "rewardedInterstitial"},
    {AdFormat::AppOpen, "appOpen"},
}};
}  // namespace

std::string_view AdFormatName(AdFormat format) {
    for (auto& [f, name] : kNames)
        if (f == format)
            return name;
    return "";
}

std::optional<AdFormat> AdFormatFromName(std::string_view name) {
    for (auto& [f, n] : kNames)
        if (n == name)
            return f;
    return std::nullopt;
}

bool IsRewardedFormat(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace tw
