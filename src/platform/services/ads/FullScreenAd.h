// One full-screen ad of the ads SDK (interstitial, rewarded, rewarded interstitial or
// app-open): created for an ad unit, loaded, shown once. Its reports (FullScreenAdEvents)
// arrive on the SDK's thread. Main thread only otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/ads/AdTypes.h"

namespace tw {

namespace detail {
struct AdSlot;
}

class FullScreenAd {
public:
    FullScreenAd(AdFormat format, std::string unitId, FullScreenAdEvents events);
    ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Asks the network for an ad; onLoaded or onFailedToLoad follows. App-open ads are
    // asked for in portrait orientation, the only one the game has.
    void Load();
    // Presents a loaded ad: onPresented, then onRewardEarned when a rewarded format plays to
    // its end, then onClosed. A show that cannot happen reports onFailedToShow.
    void Show();
    bool IsLoaded() const;
    AdFormat format() const;
    const std::string& unitId() const;

private:
    std::shared_ptr<detail::AdSlot> slot_;
};

}  // namespace tw
