#include "ads/AdsController.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ads/AdRouteTargets.h"
#include "ads/GetCoinsButton.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/json/Writer.h"
#include "platform/services/ads/AdNetwork.h"
#include "services/GameManager.h"

tw::Ref<AdsController> AdsController::Instance;
tw::Signal<float> AdsController::OnBannerAdLoaded;

namespace {

constexpr const char* kLaunchesKey = "NumberOfAppLaunches";
constexpr double kAppOpenLifetimeHours = 4;

std::string Unit(const char* format) {
    return tw::AppSettings::Get(std::string("ads.unit.") + format);
}

AdRouteTargets& Targets() {
    return AdRouteTargets::Current();
}

void Log(const std::string& line) {
    tw::Debug::Log(line);
}

void SendEvent(const std::string& name) {
    if (auto* gm = GameManager::Instance.get())
        gm->SendEvent(name);
    else
        Log("No GameManager to send \"" + name + "\"");
}

// MysteryBoxManager.AfterAds (or GiveSkipReward) on "mbm".
void OnMysteryBoxes(void (AdRouteTargets::*call)(tw::GameObject*)) {
    if (auto* mbm = tw::Find("mbm"))
        (Targets().*call)(mbm);
    else
        Log("No mbm to pay a mystery box ad");
}

// The match controller among the objects tagged "GameManager" (the game manager's own object
// carries that tag too).
tw::GameObject* TaggedMatch() {
    for (auto* o : tw::World::Current().FindGameObjectsWithTag("GameManager"))
        if (Targets().HasMatchController(o))
            return o;
    return nullptr;
}

// A match controller reached by object name or tag, as each route names it.
void OnMatchObject(tw::GameObject* match, void (AdRouteTargets::*call)(tw::GameObject*),
                   const char* how) {
    if (match)
        (Targets().*call)(match);
    else
        Log(std::string("No match controller ") + how);
}

}  // namespace

template <class... Args>
std::function<void(Args...)> AdsController::OnMain(void (AdsController::*reaction)(Args...)) {
    std::shared_ptr<tw::Mailbox> world = tw::World::Current().mailbox();
    tw::Ref<AdsController> self(this);
    return [world, self, reaction](Args... args) {
        world->Post([self, reaction, args...] {
            if (auto* c = self.get())
                (c->*reaction)(args...);
        });
    };
}

template <class... Args>
std::function<void(Args...)> AdsController::OnMain(void (AdsController::*reaction)(uint64_t,
                                                                                   Args...),
                                                   uint64_t ad) {
    std::shared_ptr<tw::Mailbox> world = tw::World::Current().mailbox();
    tw::Ref<AdsController> self(this);
    return [world, self, reaction, ad](Args... args) {
        world->Post([self, reaction, ad, args...] {
            if (auto* c = self.get())
                (c->*reaction)(ad, args...);
        });
    };
}

// --- life ---------------------------------------------------------------------------------

void AdsController::Awake() {
    if (!tw::KeepSingleInstance(this, Instance))
        return;
    // The count stops at 2; a stored value out of 0 to 2 is read as the nearest of them.
    if (!tw::PlayerPrefs::HasKey(kLaunchesKey)) {
        launches_ = 0;
    } else {
        const int stored = tw::PlayerPrefs::GetInt(kLaunchesKey);
        if (stored < 0 || stored > 2)
            Log(std::string(kLaunchesKey) + " " + std::to_string(stored) + " is out of range");
        launches_ = std::clamp(stored, 0, 1) + 1;
    }
    tw::PlayerPrefs::SetInt(kLaunchesKey, launches_);
    tw::PlayerPrefs::Save();
    // The first-run set-up wipes the store during the first launch: the launch still counts.
    tw::PlayerPrefs::Cleared().Connect(
        this, [this] { tw::PlayerPrefs::SetInt(kLaunchesKey, launches_); });
    tw::Ref<AdsController> self(this);
    tw::Dump::RegisterState("ads", [self] {
        auto* c = self.get();
        return c ? c->StateJson() : std::string("null");
    });
}

void AdsController::Start() {
    rewardEarned = false;
    appId = tw::AppSettings::Get("ads.applicationId");
    tw::AdNetwork::Initialize(appId, OnMain(&AdsController::OnInitialized));
}

void AdsController::Update() {
    if (isAdInitialized && !isFirstLoaded) {
        isFirstLoaded = true;
        FirstLoad();
    }
}

void AdsController::OnDestroy() {
    if (Instance.get() == this)
        tw::Dump::UnregisterState("ads");
}

void AdsController::OnApplicationPause(bool paused) {
    if (!paused && tw::PlayerPrefs::HasKey(kLaunchesKey) &&
        tw::PlayerPrefs::GetInt(kLaunchesKey) >= 2)
        ShowAppOpenAdd();
}

void AdsController::OnInitialized() {
    isAdInitialized = true;
}

void AdsController::FirstLoad() {
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
    RequestAndLoadAppOpenAd();
}

void AdsController::SetObjectsForAds() {
    gameManagerMainObj = tw::Find("gamemanager");
}

tw::GameObject* AdsController::Match() const {
    auto* m = gameManagerMainObj.get();
    return m && Targets().HasMatchController(m) ? m : nullptr;
}

// --- banner -------------------------------------------------------------------------------

void AdsController::RequestBannerAd() {
    bannerView.reset();
    bannerSerial_ = ++serial_;
    tw::BannerAdEvents events;
    events.onLoaded = OnMain(&AdsController::OnBannerLoaded, bannerSerial_);
    events.onFailedToLoad = OnMain(&AdsController::OnBannerFailed);
    bannerView = std::make_unique<tw::BannerAd>(Unit("banner"), tw::World::Current().screenWidth,
                                                std::move(events));
    bannerView->Load();
}

void AdsController::ShowBannerAd() {
    RequestBannerAd();
}

void AdsController::HideBannerAd() {
    if (bannerView)
        bannerView->Hide();
}

void AdsController::DestroyBannerAd() {
    bannerView.reset();
}

void AdsController::OnBannerLoaded(uint64_t banner, float height) {
    if (!bannerView || banner != bannerSerial_)
        return;
    OnBannerAdLoaded.Invoke(height);
}

void AdsController::OnBannerFailed(tw::AdError error) {
    Log("Banner failed to load: " + error.message);
}

// --- interstitial -------------------------------------------------------------------------

void AdsController::RequestAndLoadInterstitialAd() {
    interstitialAd.reset();
    tw::FullScreenAdEvents events;
    events.onFailedToLoad = OnMain(&AdsController::OnInterstitialFailedToLoad);
    events.onClosed = OnMain(&AdsController::OnInterstitialClosed);
    events.onFailedToShow = OnMain(&AdsController::OnInterstitialFailedToShow);
    interstitialAd = std::make_unique<tw::FullScreenAd>(tw::AdFormat::Interstitial,
                                                        Unit("interstitial"), std::move(events));
    interstitialAd->Load();
}

bool AdsController::IsInterstitialLoaded() const {
    return interstitialAd && interstitialAd->IsLoaded();
}

void AdsController::ShowInterstitialAd(int Index) {
    if (IsInterstitialLoaded()) {
        isShowingAd = true;
        interstitialAd->Show();
        return;
    }
    if (Index == 1)
        LoadNextLevelOnLevelLoader();
}

void AdsController::RequestInterstitalAdShow() {
    if (IsInterstitialLoaded())
        interstitialAd->Show();
    else
        RequestAndLoadInterstitialAd();
}

void AdsController::DestroyInterstitialAd() {
    interstitialAd.reset();
}

void AdsController::OnInterstitialFailedToLoad(tw::AdError error) {
    Log("Interstitial failed to load: " + error.message);
}

void AdsController::OnInterstitialClosed() {
    StartCoroutine(InterstitialClosedRoute());
}

// A show that failed leads where a close leads, so the screen waiting for the ad goes on.
void AdsController::OnInterstitialFailedToShow(tw::AdError error) {
    Log("Interstitial failed to show: " + error.message);
    StartCoroutine(InterstitialClosedRoute());
}

tw::Routine AdsController::InterstitialClosedRoute() {
    co_await tw::Wait(1.0);
    RequestAndLoadInterstitialAd();
    auto* gm = GameManager::Instance.get();
    if (gm && gm->adsWhilePlaying) {
        OnMatchObject(Match(), &AdRouteTargets::ClearAdWatching, "to resume after an ad");
    } else if (gm && gm->adsShownAfterGameOver) {
        gm->adsShownAfterGameOver = false;
        OnMatchObject(TaggedMatch(), &AdRouteTargets::GameOverPanelV1, "tagged GameManager");
    } else {
        LoadNextLevelOnLevelLoader();
    }
}

// --- rewarded -----------------------------------------------------------------------------

void AdsController::RequestAndLoadRewardedAd() {
    tw::FullScreenAdEvents events;
    events.onFailedToLoad = OnMain(&AdsController::OnRewardedFailedToLoad);
    events.onRewardEarned = OnMain(&AdsController::OnRewardEarned);
    events.onClosed = OnMain(&AdsController::OnRewardedClosed);
    events.onFailedToShow = OnMain(&AdsController::OnRewardedFailedToShow);
    rewardedAd = std::make_unique<tw::FullScreenAd>(tw::AdFormat::Rewarded, Unit("rewarded"),
                                                    std::move(events));
    rewardedAd->Load();
}

bool AdsController::IsRewardedAdLoaded() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void AdsController::ShowRewardedAd() {
    rewardEarned = false;
    shownPurposes_ = PurposesSet();
    if (rewardedAd) {
        isShowingAd = true;
        rewardedAd->Show();
    }
}

void AdsController::OnRewardedFailedToLoad(tw::AdError error) {
    Log("Rewarded ad failed to load: " + error.message);
}

void AdsController::OnRewardEarned(tw::AdReward) {
    StartCoroutine(RewardEarnedRoute());
}

tw::Routine AdsController::RewardEarnedRoute() {
    co_await tw::Wait(0.2);
    rewardEarned = true;
    auto* gm = GameManager::Instance.get();
    if (!gm)
        co_return;
    if (gm->isFinishNowReward) {
        gm->isFinishNowReward = false;
        OnMysteryBoxes(&AdRouteTargets::AfterAds);
        co_return;
    }
    if (gm->isSkipReward) {
        gm->isSkipReward = false;
        OnMysteryBoxes(&AdRouteTargets::GiveSkipReward);
        co_return;
    }
    if (gm->isSpinDoubleReward) {
        gm->isSpinDoubleReward = false;
        if (auto* wheel = tw::Find("LuckySpin"))
            Targets().DoubleClaim(wheel);
        else
            Log("No lucky wheel to pay twice");
        co_return;
    }
    if (gm->isTryAgainReward) {
        IsTryAgainRewardEarned = true;  // paid when the ad closes
        co_return;
    }
    if (gm->getCoinsByWatchingAds) {
        gm->getCoinsByWatchingAds = false;
        GetCoinsButton::PayReward();
        co_return;
    }
    if (gm->_LevelUnlockVideoAd) {
        if (auto* button = gm->_ButtonToUnLock.get())
            Targets().Buy(button);
        else
            Log("No level button to buy after a level-unlock ad");
        gm->_LevelUnlockVideoAd = false;
        co_return;
    }
    co_await tw::Wait(0.5);
    auto* match = Match();
    if (!match)
        co_return;
    auto& t = Targets();
    switch (int id = t.RewardedAdId(match)) {
        case 1:
            t.IncreasePlayerHealth(match);
            break;
        case 2:
            t.RewardedLuckyWheel(match);
            break;
        case 3:
            if (auto* g = GameManager::Instance.get())
                g->adsShownAfterGameOver = true;
            break;
        case 4:
            t.ClearAdWatching(match);
            if (auto* g = GameManager::Instance.get())
                g->adsWhilePlaying = false;
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            t.AddLifelineUse(match, id);
            break;
        default:
            break;
    }
}

void AdsController::OnRewardedClosed() {
    StartCoroutine(RewardedClosedRoute());
}

tw::Routine AdsController::RewardedClosedRoute() {
    co_await tw::Wait(1.0);
    AfterRewardedAd();
}

// A rewarded ad that failed to show ends like one closed before its reward.
void AdsController::OnRewardedFailedToShow(tw::AdError error) {
    Log("Rewarded ad failed to show: " + error.message);
    StartCoroutine(RewardedFailedRoute());
}

tw::Routine AdsController::RewardedFailedRoute() {
    co_await tw::Wait(0.5);
    SendEvent("Rewarded Ad failed to load");
    co_await tw::Wait(0.5);
    AfterRewardedAd();
}

void AdsController::AfterRewardedAd() {
    RequestAndLoadRewardedAd();
    if (auto* match = Match())
        CloseForMatch(match);
    ClearLeftoverPurposeFlags();
}

void AdsController::CloseForMatch(tw::GameObject* match) {
    auto* gm = GameManager::Instance.get();
    if (!gm)
        return;
    auto& t = Targets();
    if (gm->isFinishNowReward) {
        OnMysteryBoxes(&AdRouteTargets::AfterAds);
        gm->isFinishNowReward = false;
        return;
    }
    if (gm->isLuckyWheelAd) {
        gm->isLuckyWheelAd = false;
        if (!rewardEarned)
            t.LuckyWheelNoClick(match);
        return;
    }
    if (gm->isTryAgainReward) {
        if (IsTryAgainRewardEarned) {
            OnMatchObject(TaggedMatch(), &AdRouteTargets::TryAgainRewardEarned,
                          "tagged GameManager");
            IsTryAgainRewardEarned = false;
        } else {
            OnMatchObject(tw::Find("gamemanager"), &AdRouteTargets::OnTryAgainNoThanks,
                          "named gamemanager");
        }
        gm->isTryAgainReward = false;
        return;
    }
    int id = t.RewardedAdId(match);
    if (id >= 5 && id <= 8) {
        t.ResumeGameAfterPause(match);
        return;
    }
    // Ids 1 and 4 resume the match when paid: their close must not end it. Closed early, id 4
    // (an in-match ad) lets the match go on as an in-match interstitial does; id 1 (an extra
    // life) was not earned, and the match ends.
    if ((id == 1 || id == 4) && rewardEarned)
        return;
    if (id == 4) {
        t.ClearAdWatching(match);
        return;
    }
    t.GameOverPanelV1(match);
}

namespace {

// The purpose flags of GameManager, in one table for showing and clearing.
struct Purpose {
    bool GameManager::*flag;
    const char* name;
};
constexpr Purpose kPurposes[] = {
    {&GameManager::isFinishNowReward, "isFinishNowReward"},
    {&GameManager::isSkipReward, "isSkipReward"},
    {&GameManager::isSpinDoubleReward, "isSpinDoubleReward"},
    {&GameManager::isTryAgainReward, "isTryAgainReward"},
    {&GameManager::getCoinsByWatchingAds, "getCoinsByWatchingAds"},
    {&GameManager::_LevelUnlockVideoAd, "_LevelUnlockVideoAd"},
    {&GameManager::isLuckyWheelAd, "isLuckyWheelAd"},
};

}  // namespace

unsigned AdsController::PurposesSet() {
    unsigned bits = 0;
    if (auto* gm = GameManager::Instance.get())
        for (size_t i = 0; i < std::size(kPurposes); ++i)
            if (gm->*kPurposes[i].flag)
                bits |= 1u << i;
    return bits;
}

// The purposes an ad was shown for end with it: one left set (an ad closed early away from a
// match) would send the next rewarded ad's reward to the wrong place. A flag set for the next
// ad after this one was shown is kept.
void AdsController::ClearLeftoverPurposeFlags() {
    IsTryAgainRewardEarned = false;
    unsigned shown = std::exchange(shownPurposes_, 0);
    auto* gm = GameManager::Instance.get();
    if (!gm)
        return;
    std::string cleared;
    for (size_t i = 0; i < std::size(kPurposes); ++i) {
        bool& flag = gm->*kPurposes[i].flag;
        if (!(shown & (1u << i)) || !flag)
            continue;
        flag = false;
        if (kPurposes[i].flag == &GameManager::_LevelUnlockVideoAd)
            gm->_ButtonToUnLock.reset();
        cleared += std::string(cleared.empty() ? "" : ", ") + kPurposes[i].name;
    }
    if (!cleared.empty())
        Log("Rewarded ad over; unpaid purpose cleared: " + cleared);
}

// --- rewarded interstitial ----------------------------------------------------------------

void AdsController::RequestAndLoadRewardedInterstitialAd() {
    uint64_t ad = ++serial_;
    tw::FullScreenAdEvents events;
    events.onLoaded = OnMain(&AdsController::OnRewardedInterstitialLoaded, ad);
    events.onFailedToLoad = OnMain(&AdsController::OnRewardedInterstitialFailedToLoad);
    events.onPresented = OnMain(&AdsController::OnRewardedInterstitialPresented);
    events.onRewardEarned = OnMain(&AdsController::OnRewardedInterstitialRewarded);
    events.onClosed = OnMain(&AdsController::OnRewardedInterstitialDismissed, ad);
    events.onFailedToShow = OnMain(&AdsController::OnRewardedInterstitialFailedToShow, ad);
    loadingRewardedInterstitial_ = std::make_unique<tw::FullScreenAd>(
        tw::AdFormat::RewardedInterstitial, Unit("rewardedInterstitial"), std::move(events));
    loadingRewardedInterstitialSerial_ = ad;
    loadingRewardedInterstitial_->Load();
}

bool AdsController::IsRewardedInterstitialLoaded() const {
    return rewardedInterstitialAd && rewardedInterstitialAd->IsLoaded();
}

bool AdsController::FullScreenAdOnScreen() const {
    return tw::AdNetwork::Showing().has_value();
}

void AdsController::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        RequestAndLoadRewardedInterstitialAd();
        return;
    }
    isShowingAd = true;
    rewardedInterstitialAd->Show();
}

void AdsController::OnRewardedInterstitialLoaded(uint64_t ad) {
    if (ad != loadingRewardedInterstitialSerial_ || !loadingRewardedInterstitial_ ||
        !loadingRewardedInterstitial_->IsLoaded())
        return;
    rewardedInterstitialAd = std::move(loadingRewardedInterstitial_);
    rewardedInterstitialSerial_ = ad;
}

void AdsController::OnRewardedInterstitialFailedToLoad(tw::AdError error) {
    Log("Rewarded interstitial failed to load: " + error.message);
}

void AdsController::OnRewardedInterstitialPresented() {
    Log("Rewarded interstitial presented");
}

void AdsController::OnRewardedInterstitialRewarded(tw::AdReward) {
    RequestAndLoadRewardedInterstitialAd();
}

void AdsController::OnRewardedInterstitialDismissed(uint64_t ad) {
    if (ad == rewardedInterstitialSerial_)
        rewardedInterstitialAd.reset();
    StartCoroutine(RewardedInterstitialViewed());
    RequestAndLoadRewardedInterstitialAd();
}

// The screen that asked for this ad still waits for its end: it gets the interstitial choice.
void AdsController::OnRewardedInterstitialFailedToShow(uint64_t ad, tw::AdError error) {
    Log("Rewarded interstitial failed to show: " + error.message);
    if (ad == rewardedInterstitialSerial_)
        rewardedInterstitialAd.reset();
    RequestAndLoadRewardedInterstitialAd();
    auto* gm = GameManager::Instance.get();
    if (gm && (gm->adsWhilePlaying || gm->adsShownAfterGameOver))
        ShowInterstitialAd(gm->adsWhilePlaying ? 0 : 1);
}

tw::Routine AdsController::RewardedInterstitialViewed() {
    SendEvent("Rewarded Interstitial viewed");
    co_await tw::Wait(0.2);
    OnMatchObject(tw::Find("gamemanager"), &AdRouteTargets::Add100Coin, "named gamemanager");
    auto* gm = GameManager::Instance.get();
    if (!gm)
        co_return;
    if (gm->adsShownAfterGameOver) {
        OnMatchObject(Match(), &AdRouteTargets::GameOverPanelV1, "for the results panel");
        gm->adsShownAfterGameOver = false;
    } else {
        gm->adsWhilePlaying = false;
    }
}

// --- app-open -----------------------------------------------------------------------------

void AdsController::RequestAndLoadAppOpenAd() {
    uint64_t ad = ++serial_;
    tw::FullScreenAdEvents events;
    events.onLoaded = OnMain(&AdsController::OnAppOpenLoaded, ad);
    events.onFailedToLoad = OnMain(&AdsController::OnAppOpenFailedToLoad);
    events.onPresented = OnMain(&AdsController::OnAppOpenPresented);
    events.onImpression = OnMain(&AdsController::OnAppOpenImpression);
    events.onPaid = OnMain(&AdsController::OnAppOpenPaid);
    events.onClosed = OnMain(&AdsController::OnAppOpenDismissed, ad);
    events.onFailedToShow = OnMain(&AdsController::OnAppOpenFailedToShow, ad);
    loadingAppOpen_ = std::make_unique<tw::FullScreenAd>(tw::AdFormat::AppOpen, Unit("appOpen"),
                                                         std::move(events));
    loadingAppOpenSerial_ = ad;
    loadingAppOpen_->Load();
}

bool AdsController::IsAdAvailable() const {
    return appOpenAd && appOpenAd->IsLoaded() &&
           tw::DateTime::UtcNow() - loadTime < tw::TimeSpan::FromHours(kAppOpenLifetimeHours);
}

void AdsController::ShowAppOpenAdd() {
    if (IsAdAvailable() && !isShowingAd)
        appOpenAd->Show();
    else
        Log("add open ad is not available");
}

void AdsController::OnAppOpenLoaded(uint64_t ad) {
    if (ad != loadingAppOpenSerial_ || !loadingAppOpen_ || !loadingAppOpen_->IsLoaded())
        return;
    appOpenAd = std::move(loadingAppOpen_);
    appOpenSerial_ = ad;
    loadTime = tw::DateTime::UtcNow();
}

void AdsController::OnAppOpenFailedToLoad(tw::AdError error) {
    Log("App-open ad failed to load: " + error.message);
}

void AdsController::OnAppOpenPresented() {
    isShowingAd = true;
}

void AdsController::OnAppOpenImpression() {
    Log("App-open ad impression");
}

void AdsController::OnAppOpenPaid(tw::AdValue value) {
    Log("App-open ad paid " + std::to_string(value.valueMicros) + " micros " + value.currencyCode);
}

void AdsController::OnAppOpenDismissed(uint64_t ad) {
    if (ad == appOpenSerial_)
        appOpenAd.reset();
    isShowingAd = false;
    RequestAndLoadAppOpenAd();
}

void AdsController::OnAppOpenFailedToShow(uint64_t ad, tw::AdError error) {
    Log("App-open ad failed to show: " + error.message);
    if (ad == appOpenSerial_)
        appOpenAd.reset();
    RequestAndLoadAppOpenAd();
}

// --- dump ---------------------------------------------------------------------------------

std::string AdsController::StateJson() const {
    tw::json::Writer w;
    w.BeginObject();
    w.Key("initialized").Bool(isAdInitialized);
    w.Key("firstLoaded").Bool(isFirstLoaded);
    w.Key("loaded").BeginObject();
    w.Key("banner").Bool(bannerView && bannerView->IsLoaded());
    w.Key("interstitial").Bool(IsInterstitialLoaded());
    w.Key("rewarded").Bool(IsRewardedAdLoaded());
    w.Key("rewardedInterstitial").Bool(IsRewardedInterstitialLoaded());
    w.Key("appOpen").Bool(appOpenAd && appOpenAd->IsLoaded());
    w.EndObject();
    w.Key("banner");
    if (bannerView && bannerView->IsLoaded()) {
        w.BeginObject();
        w.Key("visible").Bool(bannerView->IsVisible());
        w.Key("height").Float(bannerView->HeightInPixels());
        w.EndObject();
    } else {
        w.Null();
    }
    w.Key("showing");
    if (auto f = tw::AdNetwork::Showing())
        w.String(tw::AdFormatName(*f));
    else
        w.Null();
    w.Key("isShowingAd").Bool(isShowingAd);
    w.Key("rewardEarned").Bool(rewardEarned);
    w.Key("IsTryAgainRewardEarned").Bool(IsTryAgainRewardEarned);
    w.Key("match").Bool(Match() != nullptr);
    w.Key("flags");
    if (auto* gm = GameManager::Instance.get()) {
        w.BeginObject();
        w.Key("adsWhilePlaying").Bool(gm->adsWhilePlaying);
        w.Key("adsShownAfterGameOver").Bool(gm->adsShownAfterGameOver);
        w.Key("_LevelUnlockVideoAd").Bool(gm->_LevelUnlockVideoAd);
        w.Key("getCoinsByWatchingAds").Bool(gm->getCoinsByWatchingAds);
        w.Key("isLuckyWheelAd").Bool(gm->isLuckyWheelAd);
        w.Key("isTryAgainReward").Bool(gm->isTryAgainReward);
        w.Key("isFinishNowReward").Bool(gm->isFinishNowReward);
        w.Key("isSkipReward").Bool(gm->isSkipReward);
        w.Key("isSpinDoubleReward").Bool(gm->isSpinDoubleReward);
        w.EndObject();
    } else {
        w.Null();
    }
    w.EndObject();
    return w.Take();
}
