#include "shell/GameManager.h"

#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "content/LevelLoader.h"
#include "platform/engine/Random.h"
#include "platform/services/Analytics.h"

tw::Ref<GameManager> GameManager::Instance;

namespace {

tw::Routine ShowBannerOnceReady(tw::Ref<GameManager> manager) {
    while (manager && !manager->gac)
        co_await tw::Wait(1.0);
    if (manager)
        manager->gac->ShowBannerAd();
}

}  // namespace

void GameManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void GameManager::Start() {
    total_player_today = tw::Random::Range(18000, 20000);
}

void GameManager::ShowBanner() {
    if (gac)
        gac->ShowBannerAd();
    else
        StartCoroutine(ShowBannerOnceReady(this));
}

void GameManager::HideBannerAd() {
    if (gac)
        gac->HideBannerAd();
}

void GameManager::DestroyBanner() {
    if (gac)
        gac->DestroyBannerAd();
}

void GameManager::ShowInterstitial() {
    if (!gac)
        return;
    if (!al)
        if (auto* obj = tw::Find("AllList"))
            al = obj->GetComponent<AllLists>();
    bool rewardedInstead = al && al->_settings && al->_settings->showRewardedInterstitial;
    if (!adsWhilePlaying && !adsShownAfterGameOver)
        return;
    if (rewardedInstead)
        gac->ShowRewardedInterstitialAd();
    else
        gac->ShowInterstitialAd(adsWhilePlaying ? 0 : 1);
}

void GameManager::ShowRewarded() {
    if (gac)
        gac->ShowRewardedAd();
}

void GameManager::LoadNewLevel() {
    if (auto* obj = tw::Find("levelLoader"))
        if (auto* loader = obj->GetComponent<LevelLoader>())
            loader->LoadNextLevel();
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
