#include "ads/BannerAdDisabler.h"

#include "shell/GameManager.h"

void BannerAdDisabler::Start() {
    StartCoroutine(DestroyBannerLater());
}

tw::Routine BannerAdDisabler::DestroyBannerLater() {
    co_await tw::Wait(2.5);
    if (auto* gm = GameManager::Instance.get())
        gm->DestroyBanner();
}
