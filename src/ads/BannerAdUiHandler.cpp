#include "ads/BannerAdUiHandler.h"

#include "ads/AdsController.h"

void BannerAdUiHandler::Start() {
    connection_ =
        AdsController::OnBannerAdLoaded.Connect(this, [this](float h) { OnBannerAdLoaded(h); });
}

void BannerAdUiHandler::OnDestroy() {
    AdsController::OnBannerAdLoaded.Disconnect(connection_);
}

void BannerAdUiHandler::OnBannerAdLoaded(float height) {
    if (isPositionShifted)
        return;
    isPositionShifted = true;
    for (auto& e : uiShifters)
        if (auto* o = e.elementToShift.get())
            o->transform.anchoredPosition.y += e.factorToHeightOfBanner * height;
}
