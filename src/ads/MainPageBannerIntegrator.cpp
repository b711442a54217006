#include "ads/MainPageBannerIntegrator.h"

#include "platform/engine/Debug.h"
#include "services/GameManager.h"

void MainPageBannerIntegrator::Start() {
    if (auto* gm = GameManager::Instance.get())
        gm->ShowBanner();
    else
        tw::Debug::Log("No GameManager to show the home screen's banner");
}

void MainPageBannerIntegrator::HideBanner() {
    if (auto* gm = GameManager::Instance.get())
        gm->HideBannerAd();
}
