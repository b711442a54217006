#include "ads/AdsController.h"

#include "content/LevelLoader.h"

tw::Ref<AdsController> AdsController::Instance;

void AdsController::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void AdsController::ShowInterstitialAd(int Index) {
    requests_.push_back("interstitial");
    if (interstitialLoaded) {
        isShowingAd = true;
        return;
    }
    if (Index != 1)
        return;
    if (auto* obj = tw::Find("levelLoader"))
        if (auto* loader = obj->GetComponent<LevelLoader>())
            loader->LoadNextLevel();
}

void AdsController::ShowRewardedInterstitialAd() {
    requests_.push_back("rewarded interstitial");
}

void AdsController::ShowRewardedAd() {
    requests_.push_back("rewarded");
    if (rewardedLoaded)
        isShowingAd = true;
}

void AdsController::ShowBannerAd() {
    requests_.push_back("banner");
    bannerShown = true;
}

void AdsController::HideBannerAd() {
    bannerShown = false;
}

void AdsController::DestroyBannerAd() {
    bannerShown = false;
}

void AdsController::SetObjectsForAds() {
    gameManagerMainObj = tw::Find("gamemanager");
}
