// The persistent ads controller: owns one ad of each format, loads them once the SDK has
// started, shows them on request, reloads each after use, and routes every close and reward
// to what the ad was for. SDK reports are handed to the main thread before anything acts.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/engine/Signal.h"
#include "platform/engine/World.h"
#include "platform/services/ads/BannerAd.h"
#include "platform/services/ads/FullScreenAd.h"
#include "platform/time/DateTime.h"
#include "services/AdPurpose.h"

class AdsController : public tw::Component {
public:
    static tw::Ref<AdsController> Instance;
    // Raised with the banner's height in pixels each time a banner finishes loading.
    static tw::Signal<float> OnBannerAdLoaded;

    std::unique_ptr<tw::BannerAd> bannerView;
    std::unique_ptr<tw::FullScreenAd> interstitialAd;
    std::unique_ptr<tw::FullScreenAd> rewardedAd;
    std::unique_ptr<tw::FullScreenAd> rewardedInterstitialAd;  // set once one has loaded
    std::unique_ptr<tw::FullScreenAd> appOpenAd;               // set once one has loaded
    tw::DateTime loadTime;  // universal time at which appOpenAd loaded
    std::string appId;
    bool isAdInitialized = false;
    bool isFirstLoaded = false;
    bool isShowingAd = false;  // a full-screen ad is being shown; blocks the app-open ad
    bool rewardEarned = false;
    // The object of the game screen's match controller; empty (or gone) elsewhere.
    tw::Ref<tw::GameObject> gameManagerMainObj;

    void FirstLoad();
    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    // Index 1: without a loaded interstitial, go on to the next scene; 0: do nothing.
    void ShowInterstitialAd(int Index);
    void RequestInterstitalAdShow();
    void DestroyInterstitialAd();
    void RequestAndLoadRewardedAd();
    // Shows the rewarded ad for `purpose`, which its reward pays once and its close (or failed
    // show) settles and ends. Without a purpose the ad is the match's own, paid by the reward
    // id the registered match controller holds now.
    void ShowRewardedAd(AdPurpose purpose);
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void RequestAndLoadAppOpenAd();
    // An app-open ad is loaded and was loaded less than 4 hours ago.
    bool IsAdAvailable() const;
    void ShowAppOpenAdd();
    void SetObjectsForAds();

    // Whether each full-screen format is loaded and ready to show.
    bool IsInterstitialLoaded() const;
    bool IsRewardedAdLoaded() const;
    bool IsRewardedInterstitialLoaded() const;
    // A full-screen ad of any format covers the screen now.
    bool FullScreenAdOnScreen() const;

    // The purpose of the rewarded ad shown last while its reward is unpaid and its close not
    // settled: empty once the ad is over.
    const AdPurpose* PendingPurpose() const;
    template <class P>
    bool PurposePending() const {
        const AdPurpose* p = PendingPurpose();
        return p && std::holds_alternative<P>(*p);
    }
    // The second chance's reward was earned; it is paid when the ad closes.
    bool IsTryAgainRewardEarned() const;

    // The controller's state for the dump: what is loaded, what is showing, the flags.
    std::string StateJson() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // SDK reports, run on the main thread. Those bound to one ad object carry its serial.
    void OnInitialized();
    void OnBannerLoaded(uint64_t banner, float height);
    void OnBannerFailed(tw::AdError error);
    void OnInterstitialFailedToLoad(tw::AdError error);
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(tw::AdError error);
    void OnRewardedFailedToLoad(tw::AdError error);
    void OnRewardEarned(uint64_t ad, tw::AdReward reward);
    void OnRewardedClosed(uint64_t ad);
    void OnRewardedFailedToShow(uint64_t ad, tw::AdError error);
    void OnRewardedInterstitialLoaded(uint64_t ad);
    void OnRewardedInterstitialFailedToLoad(tw::AdError error);
    void OnRewardedInterstitialPresented();
    void OnRewardedInterstitialRewarded(tw::AdReward reward);
    void OnRewardedInterstitialDismissed(uint64_t ad);
    void OnRewardedInterstitialFailedToShow(uint64_t ad, tw::AdError error);
    void OnAppOpenLoaded(uint64_t ad);
    void OnAppOpenFailedToLoad(tw::AdError error);
    void OnAppOpenPresented();
    void OnAppOpenImpression();
    void OnAppOpenPaid(tw::AdValue value);
    void OnAppOpenDismissed(uint64_t ad);
    void OnAppOpenFailedToShow(uint64_t ad, tw::AdError error);

    // One show of a rewarded ad: the ad object shown, what it was shown for and how far its
    // reward has come. The routes of that ad hold it, so that no route of one ad pays or ends
    // the purpose of another.
    struct RewardedShow {
        uint64_t ad = 0;
        AdPurpose purpose;
        bool earned = false;  // the reward was earned
        bool paid = false;    // the reward was paid (a second chance: settled at the close)
    };
    using ShowPtr = std::shared_ptr<RewardedShow>;
    // The show of the current rewarded ad object, if its report `ad` is about it.
    ShowPtr ShowOf(uint64_t ad) const;

    // The delayed steps of the routes.
    tw::Routine InterstitialClosedRoute();
    tw::Routine RewardEarnedRoute(ShowPtr show);
    tw::Routine RewardedClosedRoute(ShowPtr show);
    // `ownAd`: the show used the current ad object, which is replaced at the end.
    tw::Routine RewardedFailedRoute(ShowPtr show, bool ownAd);
    tw::Routine RewardedInterstitialViewed();
    // The part of a reward paid at once; false for a match's reward, paid a moment later.
    bool PayAtOnce(RewardedShow& show);
    void PayInMatch(RewardedShow& show);
    // What follows a rewarded ad's close: a new ad when the show used the current one, the
    // match's case, and the show ends.
    void AfterRewardedAd(const ShowPtr& show, bool ownAd);
    void CloseForMatch(tw::GameObject* match, RewardedShow& show);
    // The registered match controller's object, if it still carries the controller.
    tw::GameObject* Match() const;

    // A reaction to an SDK report: the SDK calls the returned function on its own thread; it
    // only posts `reaction` to the main thread, where it runs if this controller still exists;
    // a report that comes once the controller's world has ended is dropped.
    template <class... Args>
    std::function<void(Args...)> OnMain(void (AdsController::*reaction)(Args...));
    template <class... Args>
    std::function<void(Args...)> OnMain(void (AdsController::*reaction)(uint64_t, Args...),
                                        uint64_t ad);

    std::unique_ptr<tw::FullScreenAd> loadingRewardedInterstitial_;
    std::unique_ptr<tw::FullScreenAd> loadingAppOpen_;
    uint64_t serial_ = 0;  // the last serial given to an ad object
    uint64_t bannerSerial_ = 0, rewardedInterstitialSerial_ = 0, appOpenSerial_ = 0;
    uint64_t loadingRewardedInterstitialSerial_ = 0, loadingAppOpenSerial_ = 0;
    uint64_t rewardedSerial_ = 0;
    ShowPtr rewardedShow_;  // the show of the current rewarded ad object, once it was asked for
    int launches_ = 0;      // this launch's NumberOfAppLaunches
};
