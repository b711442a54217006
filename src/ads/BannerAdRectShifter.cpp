#include "ads/BannerAdRectShifter.h"

#include "ads/AdsController.h"

void BannerAdRectShifter::Awake() {
    connection_ =
        AdsController::OnBannerAdLoaded.Connect(this, [this](float h) { OnBannerAdLoaded(h); });
}

void BannerAdRectShifter::OnDestroy() {
    AdsController::OnBannerAdLoaded.Disconnect(connection_);
}

void BannerAdRectShifter::OnBannerAdLoaded(float height) {
    if (isPositionShifted)
        return;
    isPositionShifted = true;
    for (auto& e : elements)
        if (auto* o = e.elementToShift.get()) {
            auto& t = o->transform;
            t.SetOffsetMin({t.offsetMin().x, e.factorToHeightOfBanner * height});
        }
}
