// Keeps listed elements clear of the banner: when the first banner loads, each element's
// bottom edge is set to its factor times the banner's height, its other edges kept.
#pragma once

#include <vector>

#include "ads/UiShifterForBannerAd.h"
#include "platform/engine/Component.h"

class BannerAdRectShifter : public tw::Component {
public:
    std::vector<UiShifterForBannerAd> elements;  // set in the scene
    bool isPositionShifted = false;

    void OnBannerAdLoaded(float height);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int connection_ = 0;
};
