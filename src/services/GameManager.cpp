#include "services/GameManager.h"

#include <utility>

#include "ads/AdRouteTargets.h"
#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "services/AnalyticsEvents.h"

tw::Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void GameManager::Start() {
    total_player_today = tw::Random::Range(18000, 20000);
    GenerateRandomImages();
}

void GameManager::GenerateRandomImages() {
    randProfiles_topPlayers.clear();
    for (int i = 0; i < 15; ++i) {
        const std::string& list = tw::Random::value() > 0.5f ? maleList : femaleList;
        std::vector<std::string> lines;
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find('\n', start);
            if (end == std::string::npos)
                end = list.size();
            lines.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        // A line from the second to the last but one.
        if (lines.size() < 3) {
            randProfiles_topPlayers.emplace_back();
            continue;
        }
        const std::string& line = lines[tw::Random::Range(1, static_cast<int>(lines.size()) - 1)];
        std::string field;
        size_t from = 0;
        for (int f = 0; f < 5 && from != std::string::npos; ++f) {
            size_t comma = line.find(',', from);
            field =
                line.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            from = comma == std::string::npos ? comma : comma + 1;
        }
        randProfiles_topPlayers.push_back(field.substr(0, field.find('.')));
    }
}

void GameManager::SendEvent(const std::string& eventName) {
    analytics::Send(eventName);
}

void GameManager::SendEvent(const std::string& eventName, const std::string& eventType) {
    analytics::Send(eventName, eventType);
}

void GameManager::SendEvent(const std::string& eventName, const std::string& eventType1,
                            const std::string& eventType2, const std::string& eventType3) {
    analytics::Send(eventName, eventType1, eventType2, eventType3);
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

void GameManager::ShowRewarded(AdPurpose purpose) {
    if (auto* c = Controller(gac, "ShowRewarded"))
        c->ShowRewardedAd(std::move(purpose));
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
