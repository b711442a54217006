#include "scenes/AdsObjects.h"

#include "ads/AdsController.h"
#include "ads/AdsViewerInGameScene.h"
#include "ads/AppOpenAdEnabler.h"
#include "ads/GetCoinsButton.h"
#include "ads/MainPageBannerIntegrator.h"
#include "platform/ui/Builder.h"
#include "shell/GameManager.h"

void AddAdsController(GameManager* manager) {
    auto* ads = tw::NewObject("AdsController")->AddComponent<AdsController>();
    manager->gac = ads;
}

void AddHomeScreenAds(tw::GameObject* canvas) {
    auto* home = tw::NewObject("HomeAds");
    home->AddComponent<MainPageBannerIntegrator>();
    home->AddComponent<AppOpenAdEnabler>();
    auto* getCoins = tw::ui::MakeButton("GetCoins", canvas, {0, -500}, {520, 140}, "Get coins",
                                        tw::Color::Hex(0x2e7d32));
    getCoins->gameObject()->AddComponent<GetCoinsButton>();
}

void AddGameScreenAds() {
    tw::NewObject("AdsViewer")->AddComponent<AdsViewerInGameScene>();
}
