#include "ads/AppOpenAdEnabler.h"

#include "ads/AdsController.h"

void AppOpenAdEnabler::Awake() {
    if (auto* ads = AdsController::Instance.get())
        ads->isShowingAd = false;
}
