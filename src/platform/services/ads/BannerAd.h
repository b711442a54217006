// The ads SDK's adaptive banner: full screen width, anchored at the bottom edge, its height
// chosen by the network for that width. Shown as soon as it loads unless hidden; its reports
// (BannerAdEvents) arrive on the SDK's thread. Main thread only otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/ads/AdTypes.h"

namespace tw {

namespace detail {
struct AdSlot;
}

class BannerAd {
public:
    BannerAd(std::string unitId, int widthPixels, BannerAdEvents events);
    ~BannerAd();
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    // The adaptive height in screen pixels for a banner of that width.
    static float AdaptiveHeight(int widthPixels, int screenHeightPixels);

    void Load();
    void Show();
    void Hide();
    bool IsLoaded() const;
    bool IsVisible() const;
    float HeightInPixels() const;

private:
    std::shared_ptr<detail::AdSlot> slot_;
};

}  // namespace tw
