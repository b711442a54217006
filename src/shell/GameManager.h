// The persistent game-wide manager: one instance for the whole run, the analytics sender, the
// ad facade that screens call with the flags saying what the next ad is for, and (as later
// screens need them) display copies of the players and the next scene.
#pragma once

#include <string>

#include "platform/engine/World.h"

class AdsController;
class AllLists;

class GameManager : public tw::Component {
public:
    static tw::Ref<GameManager> Instance;

    // The scene the level loader opens next ("GamePage" or "MainPage").
    std::string nextLevel = "GamePage";

    // Sends to the event-tracking service; which properties go with which event name is
    // fixed by the three forms below.
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const std::string& eventType);
    void SendEvent(const std::string& eventName, const std::string& eventType1,
                   const std::string& eventType2, const std::string& eventType3);

    // --- ads ----------------------------------------------------------------------------
    tw::Ref<AdsController> gac;  // set in the scene
    tw::Ref<AllLists> al;        // for settings.showRewardedInterstitial; set in the scene

    // What the next full-screen ad is: an in-match ad, or the end-of-match ad.
    bool adsWhilePlaying = false;
    bool adsShownAfterGameOver = false;
    // What the next rewarded ad pays; set by the placement, cleared by the ad's routes.
    bool _LevelUnlockVideoAd = false;
    tw::Ref<tw::Component> _ButtonToUnLock;  // the level button to buy
    bool getCoinsByWatchingAds = false;
    bool isLuckyWheelAd = false;
    bool isTryAgainReward = false;
    bool isFinishNowReward = false;
    bool isSkipReward = false;  // 30 minutes off the current mystery box

    // Shows the banner; retried every second while the controller is not known yet.
    void ShowBanner();
    void HideBannerAd();
    void DestroyBanner();
    void LoadInterStitialAd();
    // Chooses and shows the full-screen ad for adsWhilePlaying / adsShownAfterGameOver.
    void ShowInterstitial();
    void ShowInterstitialAdIfLoaded();
    void ShowRewarded();
    void ShowRewardedInsteadOfInterstitial();
    // The level loader's LoadNextLevel.
    void LoadNewLevel();
    void ReturnMenu(bool showAds);

protected:
    void Awake() override;

private:
    tw::Routine ShowBannerOnceKnown();
};
