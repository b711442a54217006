// Keeps listed elements clear of the banner: when the first banner loads, each element is
// raised by its factor times the banner's height.
#pragma once

#include <vector>

#include "ads/UiShifterForBannerAd.h"
#include "platform/engine/Component.h"

class BannerAdUiHandler : public tw::Component {
public:
    std::vector<UiShifterForBannerAd> uiShifters;  // set in the scene
    bool isPositionShifted = false;

    void OnBannerAdLoaded(float height);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int connection_ = 0;
};
