// A headless world with the ads managers as the start-up scene makes them, a network with
// fixed timings, and route targets that record what the routes call (with the thread each
// call ran on). The match controller is a plain marker component on "gamemanager".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdRouteTargets.h"
#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "platform/services/ads/AdNetwork.h"
#include "scenes/AdsObjects.h"
#include "services/GameManager.h"
#include "support/TestWorld.h"

// Stands for the match controller: the routes find it on the object they pick.
struct FakeMatch : tw::Component {
    int rewardedAdId = 0;
};

struct RecordingTargets : AdRouteTargets {
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    tw::Signal<bool> answers;

    void Note(const std::string& what, const tw::GameObject* on) {
        calls.push_back(on ? what + " " + on->name : what);
        threads.push_back(std::this_thread::get_id());
    }
    bool HasMatchController(tw::GameObject* m) override {
        return m && m->GetComponent<FakeMatch>();
    }
    int RewardedAdId(tw::GameObject* m) override {
        auto* f = m ? m->GetComponent<FakeMatch>() : nullptr;
        return f ? f->rewardedAdId : 0;
    }
    void ClearAdWatching(tw::GameObject* m) override { Note("ClearAdWatching", m); }
    void IncreasePlayerHealth(tw::GameObject* m) override { Note("IncreasePlayerHealth", m); }
    void RewardedLuckyWheel(tw::GameObject* m) override { Note("RewardedLuckyWheel", m); }
    void LuckyWheelNoClick(tw::GameObject* m) override { Note("LuckyWheelNoClick", m); }
    void TryAgainRewardEarned(tw::GameObject* m) override { Note("TryAgainRewardEarned", m); }
    void OnTryAgainNoThanks(tw::GameObject* m) override { Note("OnTryAgainNoThanks", m); }
    void GameOverPanelV1(tw::GameObject* m) override { Note("GameOverPanelV1", m); }
    void AddLifelineUse(tw::GameObject* m, int id) override {
        Note("AddLifelineUse " + std::to_string(id), m);
    }
    void ResumeGameAfterPause(tw::GameObject* m) override { Note("ResumeGameAfterPause", m); }
    void Add100Coin(tw::GameObject* m) override { Note("Add100Coin", m); }
    tw::Signal<bool>* AnswerClicked() override { return &answers; }
    void AfterAds(tw::GameObject* m) override { Note("AfterAds", m); }
    void DoubleClaim(tw::GameObject* m) override { Note("DoubleClaim", m); }
    void GiveSkipReward(tw::GameObject* m) override { Note("GiveSkipReward", m); }
    void Buy(tw::Component* b) override { Note("Buy", b->gameObject()); }
    void LoadNextLevel(tw::GameObject* m) override { Note("LoadNextLevel", m); }
};

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        tw::AppSettings::Set("ads.initLatency", "0");
        tw::AppSettings::Set("ads.loadLatency", "1");
        tw::AppSettings::Set("ads.fillRate", "1");
        tw::AppSettings::Set("ads.showFailureRate", "0");
        tw::AppSettings::Set("ads.duration", "5");
        tw::AppSettings::Set("ads.applicationId", "test-app");
        for (const char* unit :
             {"banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen"})
            tw::AppSettings::Set(std::string("ads.unit.") + unit, std::string("test/") + unit);
        auto owned = std::make_unique<RecordingTargets>();
        targets = owned.get();
        AdRouteTargets::Install(std::move(owned));
        auto* manager = tw::NewObject("GameManager");
        manager->tag = "GameManager";  // as the start-up scene tags it
        gm = manager->AddComponent<GameManager>();
        gm->al = all = tw::NewObject("AllList")->AddComponent<AllLists>();
        AddAdsController(gm);
        ads = AdsController::Instance.get();
        tw::NewObject("levelLoader");
        tw::NewObject("mbm");
        Run(2);  // initialised and the first loads answered
    }
    ~AdsFixture() override { AdRouteTargets::Install(nullptr); }

    void Run(double seconds) { t.world.RunFor(seconds); }

    // The game screen's match controller, registered as the match controller does.
    FakeMatch* StartMatch(int rewardedAdId = 0) {
        auto* obj = tw::NewObject("gamemanager");
        obj->tag = "GameManager";
        auto* m = obj->AddComponent<FakeMatch>();
        m->rewardedAdId = rewardedAdId;
        ads->SetObjectsForAds();
        return m;
    }

    // Plays the ad on screen to its end, or closes it at once, then lets every route run and
    // the next ad of the format load.
    void Finish() {
        ASSERT_TRUE(tw::AdNetwork::FinishShowing()) << "no ad on screen";
        Run(2.5);
    }
    void CloseEarly() {
        ASSERT_TRUE(tw::AdNetwork::CloseShowing()) << "no ad on screen";
        Run(2.5);
    }
    // The content setting that turns full-screen ads into rewarded interstitials.
    void RewardedInterstitials(bool on) {
        auto settings = std::make_shared<Settings>();
        settings->showRewardedInterstitial = on;
        all->_settings = settings;
    }
    std::string OnScreen() const {
        auto f = tw::AdNetwork::Showing();
        return f ? std::string(tw::AdFormatName(*f)) : "none";
    }

    TestWorld t;
    RecordingTargets* targets = nullptr;
    GameManager* gm = nullptr;
    AllLists* all = nullptr;
    AdsController* ads = nullptr;
};
