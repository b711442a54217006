#include "shell/GameManager.h"

#include "ads/AdRouteTargets.h"
#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/services/Analytics.h"

tw::Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void GameManager::Start() {
    total_player_today = tw::Random::Range(18000, 20000);
}

void GameManager::SendEvent(const std::string& eventName) {
    tw::Analytics::Track(eventName);
}

void GameManager::SendEvent(const std::string& eventName, const std::string& eventType) {
    if (eventName == "ViewOpen" || eventName == "ButtonClicked")
        tw::Analytics::Track(eventName, {{"name", eventType}});
    else if (eventName == "LevelPlayed")
        tw::Analytics::Track(eventName, {{"LevelName", eventType}});
    else if (eventName == "MillionWon")
        tw::Analytics::Track(eventName, {{"LevelNumber", eventType}});
    else
        tw::Analytics::Track(eventName);
}

void GameManager::SendEvent(const std::string& eventName, const std::string& eventType1,
                            const std::string& eventType2, const std::string& eventType3) {
    if (eventName == "QuestionPlayed")
        tw::Analytics::Track(
            eventName,
            {{"LevelName", eventType1}, {"QuestionNumber", eventType2}, {"Price", eventType3}});
    else
        tw::Analytics::Track(eventName);
}

// --- ads ----------------------------------------------------------------------------------

namespace {

AdsController* Controller(const tw::Ref<AdsController>& gac, const char* what) {
    auto* c = gac.get();
    if (!c)
        tw::Debug::Log(std::string("No ads controller for ") + what);
    return c;
}

}  // namespace

void GameManager::ShowBanner() {
    if (auto* c = gac.get()) {
        c->ShowBannerAd();
        return;
    }
    StartCoroutine(ShowBannerOnceKnown());
}

tw::Routine GameManager::ShowBannerOnceKnown() {
    while (!gac)
        co_await tw::Wait(1.0);
    gac->ShowBannerAd();
}

void GameManager::HideBannerAd() {
    if (auto* c = Controller(gac, "HideBannerAd"))
        c->HideBannerAd();
}

void GameManager::DestroyBanner() {
    if (auto* c = Controller(gac, "DestroyBanner"))
        c->DestroyBannerAd();
}

void GameManager::LoadInterStitialAd() {
    if (auto* c = Controller(gac, "LoadInterStitialAd"))
        c->RequestAndLoadInterstitialAd();
}

void GameManager::ShowInterstitial() {
    auto* c = Controller(gac, "ShowInterstitial");
    if (!c || (!adsWhilePlaying && !adsShownAfterGameOver))
        return;
    if (al && al->_settings && al->_settings->showRewardedInterstitial) {
        if (c->IsRewardedInterstitialLoaded()) {
            c->ShowRewardedInterstitialAd();
            return;
        }
        // None has arrived: ask for one, and show what the interstitial choice shows, so that
        // the screen waiting for this ad still hears of its end.
        c->RequestAndLoadRewardedInterstitialAd();
    }
    c->ShowInterstitialAd(adsWhilePlaying ? 0 : 1);
}

void GameManager::ShowInterstitialAdIfLoaded() {
    if (auto* c = Controller(gac, "ShowInterstitialAdIfLoaded"))
        c->RequestInterstitalAdShow();
}

void GameManager::ShowRewarded() {
    if (auto* c = Controller(gac, "ShowRewarded"))
        c->ShowRewardedAd();
}

void GameManager::ShowRewardedInsteadOfInterstitial() {
    if (auto* c = Controller(gac, "ShowRewardedInsteadOfInterstitial"))
        c->ShowRewardedAd();
}

void GameManager::LoadNewLevel() {
    LoadNextLevelOnLevelLoader();
}

void GameManager::ReturnMenu(bool showAds) {
    DestroyBanner();
    if (showAds)
        ShowInterstitial();
    else
        LoadNewLevel();
}
