// What the ads SDK hands the game: ad formats, errors, rewards, paid values and the reports
// each kind of ad object makes. Reports arrive on the SDK's own thread, never the main one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// "banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen".
std::string_view AdFormatName(AdFormat format);
std::optional<AdFormat> AdFormatFromName(std::string_view name);
// Rewarded and rewarded interstitial ads pay a reward when watched to their end.
bool IsRewardedFormat(AdFormat format);

enum class AdErrorCode {
    NotInitialized = 1,  // a load before the SDK finished initialising
    InvalidRequest,      // no ad unit id
    NoFill,              // the network had no ad to give
    NotReady,            // shown before it loaded
    AlreadyUsed,         // shown a second time
    AnotherAdShowing,    // a full-screen ad is already on screen
    ShowFailed,          // the network could not present it
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

// What a shown ad earned, in millionths of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// Reports of a full-screen ad (interstitial, rewarded, rewarded interstitial, app-open). Each
// runs on the SDK's thread: a handler hands its work to the main thread and returns.
struct FullScreenAdEvents {
    std::function<void()> onLoaded;
    std::function<void(AdError)> onFailedToLoad;
    std::function<void()> onPresented;
    std::function<void()> onImpression;
    std::function<void(AdValue)> onPaid;
    std::function<void(AdReward)> onRewardEarned;  // rewarded formats, watched to the end
    std::function<void()> onClosed;
    std::function<void(AdError)> onFailedToShow;
};

// Reports of a banner, on the SDK's thread like those above.
struct BannerAdEvents {
    std::function<void(float heightPixels)> onLoaded;
    std::function<void(AdError)> onFailedToLoad;
};

}  // namespace tw
