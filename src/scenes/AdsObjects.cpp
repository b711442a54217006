#include "scenes/AdsObjects.h"

#include "ads/AdsController.h"
#include "ads/AdsViewerInGameScene.h"
#include "ads/AppOpenAdEnabler.h"
#include "ads/GetCoinsButton.h"
#include "ads/MainPageBannerIntegrator.h"
#include "services/GameManager.h"

void AddAdsController(GameManager* manager) {
    auto* ads = tw::NewObject("AdsController")->AddComponent<AdsController>();
    if (manager)
        manager->gac = ads;
}

void AddHomeScreenAds(tw::GameObject* getCoins) {
    auto* home = tw::NewObject("HomeAds");
    home->AddComponent<MainPageBannerIntegrator>();
    home->AddComponent<AppOpenAdEnabler>();
    if (getCoins)
        getCoins->AddComponent<GetCoinsButton>();
}

void AddGameScreenAds() {
    tw::NewObject("AdsViewer")->AddComponent<AdsViewerInGameScene>();
}
