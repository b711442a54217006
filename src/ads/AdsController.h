// The ads controller: the one component that holds each ad format's state, shows the formats
// on request and knows the match controller of the game screen. No ad network is connected in
// this build, so no full-screen or rewarded ad ever loads unless a test says it has; every
// show request is kept, in order, for tests and the state dump.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/World.h"

class AdsController : public tw::Component {
public:
    static tw::Ref<AdsController> Instance;

    // The object of the game screen's match controller; empty (or gone) elsewhere.
    tw::Ref<tw::GameObject> gameManagerMainObj;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    bool isShowingAd = false;
    bool bannerShown = false;

    bool IsInterstitialLoaded() const { return interstitialLoaded; }
    bool IsRewardedAdLoaded() const { return rewardedLoaded; }

    // A loaded interstitial is shown; without one, Index 1 goes on to the next scene through
    // the level loader and Index 0 does nothing.
    void ShowInterstitialAd(int Index);
    void ShowRewardedInterstitialAd();
    void ShowRewardedAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    // Finds the match controller on the scene object "gamemanager".
    void SetObjectsForAds();

    // "interstitial", "rewarded interstitial", "rewarded" and "banner", as they were asked for.
    const std::vector<std::string>& requests() const { return requests_; }

protected:
    void Awake() override;

private:
    std::vector<std::string> requests_;
};
