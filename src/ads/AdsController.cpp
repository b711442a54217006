/*
 * Loads and shows banner, interstitial, rewarded, rewarded interstitial and app-open ads, and
 * turns their ends into the next step of the game. Network callbacks pass through OnMain into the
 * world's mailbox; the reactions run from there and often start a coroutine that waits before it
 * calls Targets() or the level loader. Except for the interstitial, ads take a number from the
 * shared serial_, by which late callbacks of a replaced ad are told apart. A rewarded show also
 * has a record of its purpose and of whether it was earned and paid. Two GameManager flags pick
 * the route after an ad without a purpose.
 */
#include "ads/AdsController.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <variant>

#include "ads/AdRouteTargets.h"
#include "ads/GetCoinsButton.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/json/Writer.h"
#include "platform/services/ads/AdNetwork.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"

tw::Ref<AdsController> AdsController::Instance;
// Carries the banner's height; OnBannerLoaded filters out banners that were replaced or destroyed
// before listeners hear of them.
tw::Signal<float> AdsController::OnBannerAdLoaded;

namespace {

constexpr const char* kLaunchesKey = "NumberOfAppLaunches";
// Counted from loadTime: an ad loaded at 10:00 is refused from 14:00 on.
constexpr double kAppOpenLifetimeHours = 4;

// A visitor of a purpose made of one lambda per kind.
template <class... F>
struct Cases : F... {
    using F::operator()...;
};

// The format is the last part of the settings key: "banner" reads ads.unit.banner.
std::string Unit(const char* format) {
    return tw::AppSettings::Get(std::string("ads.unit.") + format);
}

AdRouteTargets& Targets() {
    return AdRouteTargets::Current();
}

void Log(const std::string& line) {
    tw::Debug::Log(line);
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
    // The first tagged object that has a match controller wins; null means none had one, which
    // OnMatchObject logs.
    for (auto* o : tw::World::Current().FindGameObjectsWithTag("GameManager"))
        if (Targets().HasMatchController(o))
            return o;
    return nullptr;
}

// A match controller reached by object name or tag, as each route names it.
void OnMatchObject(tw::GameObject* match, void (AdRouteTargets::*call)(tw::GameObject*),
                   const char* how) {
    // The text in how only completes the log line, as in "No match controller tagged GameManager".
    if (match)
        (Targets().*call)(match);
    else
        Log(std::string("No match controller ") + how);
}

}  // namespace

// Wraps a reaction as a callback that only posts to the world's mailbox, so the reaction runs when
// the world handles its posts and not inside the network's call. The mailbox is shared and the
// controller is held by a Ref that is tested on delivery, so a callback arriving after the
// controller is gone does nothing. The arguments are copied because the post outlives the call.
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

// The same, with the ad's serial bound in front of the network's arguments: with serial 7, a
// banner loaded at height 50 becomes OnBannerLoaded(7, 50).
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
    // A duplicate stops here, before it can count a launch or take over the "ads" dump.
    if (!tw::KeepSingleInstance(this, Instance))
        return;
    // The count stops at 2; a stored value out of 0 to 2 is read as the nearest of them.
    if (!tw::PlayerPrefs::HasKey(kLaunchesKey)) {
        launches_ = 0;
    } else {
        const int stored = tw::PlayerPrefs::GetInt(kLaunchesKey);
        if (stored < 0 || stored > 2)
            Log(std::string(kLaunchesKey) + " " + std::to_string(stored) + " is out of range");
        // Clamping to 0 or 1 before adding makes 2 the ceiling: 0 gives 1, 1 gives 2, 2 stays 2,
        // -5 gives 1 and 9 gives 2. With the key missing the count starts at 0, so three launches
        // in a row store 0, 1 and 2.
        launches_ = std::clamp(stored, 0, 1) + 1;
    }
    tw::PlayerPrefs::SetInt(kLaunchesKey, launches_);
    tw::PlayerPrefs::Save();
    // The first-run set-up wipes the store during the first launch: the launch still counts.
    tw::PlayerPrefs::Cleared().Connect(
        this, [this] { tw::PlayerPrefs::SetInt(kLaunchesKey, launches_); });
    // The dump keeps a Ref rather than this, and answers "null" once the controller is gone.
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
    // OnInitialized only raises a flag; the first loads start here, on the next update.
    // isFirstLoaded is set before the loads so that they run once.
    if (isAdInitialized && !isFirstLoaded) {
        isFirstLoaded = true;
        FirstLoad();
    }
}

void AdsController::OnDestroy() {
    // A duplicate is destroyed too, and must not remove the dump state that the kept instance
    // registered.
    if (Instance.get() == this)
        tw::Dump::UnregisterState("ads");
}

void AdsController::OnApplicationPause(bool paused) {
    // Acts on the return to the app, not on leaving it. The stored count reaches 2 on the third
    // launch, so the first two show no app-open ad.
    if (!paused && tw::PlayerPrefs::HasKey(kLaunchesKey) &&
        tw::PlayerPrefs::GetInt(kLaunchesKey) >= 2)
        ShowAppOpenAdd();
}

void AdsController::OnInitialized() {
    isAdInitialized = true;
}

// The banner is left out: it loads when a screen calls RequestBannerAd or ShowBannerAd.
void AdsController::FirstLoad() {
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
    RequestAndLoadAppOpenAd();
}

void AdsController::SetObjectsForAds() {
    gameManagerMainObj = tw::Find("gamemanager");
}

// Tested afresh on each call, as the object can go or lack the controller. Null stands for "no
// match", and the callers then skip the match's part.
tw::GameObject* AdsController::Match() const {
    auto* m = gameManagerMainObj.get();
    return m && Targets().HasMatchController(m) ? m : nullptr;
}

// --- banner -------------------------------------------------------------------------------

void AdsController::RequestBannerAd() {
    bannerView.reset();
    // The serial is taken before the callbacks are made, because OnMain binds its value at that
    // point.
    bannerSerial_ = ++serial_;
    tw::BannerAdEvents events;
    events.onLoaded = OnMain(&AdsController::OnBannerLoaded, bannerSerial_);
    events.onFailedToLoad = OnMain(&AdsController::OnBannerFailed);
    bannerView = std::make_unique<tw::BannerAd>(Unit("banner"), tw::World::Current().screenWidth,
                                                std::move(events));
    bannerView->Load();
}

// Requests a new banner even when a hidden one exists, so HideBannerAd is not undone but replaced.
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
    // A destroyed banner leaves no view and a replaced one has an older serial; in both cases the
    // height belongs to a banner that is no longer there.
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

// An Index of 1 means that a scene change waits on the ad: with none loaded, the next level loads
// at once. When an ad does show, InterstitialClosedRoute takes the next step instead.
void AdsController::ShowInterstitialAd(int Index) {
    if (IsInterstitialLoaded()) {
        isShowingAd = true;
        interstitialAd->Show();
        return;
    }
    if (Index == 1)
        LoadNextLevelOnLevelLoader();
}

// Without a loaded ad this only starts a load. Unlike ShowInterstitialAd it then moves nothing on,
// so a caller must not wait for a scene change.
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
    // The order decides when both flags are set: an ad during play comes before one after the
    // game's end. With neither set, or without a GameManager, the next level loads.
    if (gm && gm->adsWhilePlaying) {
        OnMatchObject(Match(), &AdRouteTargets::ClearAdWatching, "to resume after an ad");
    } else if (gm && gm->adsShownAfterGameOver) {
        // Cleared before the panel is called, so the next interstitial's close does not lead to
        // the results again.
        gm->adsShownAfterGameOver = false;
        OnMatchObject(TaggedMatch(), &AdRouteTargets::GameOverPanelV1, "tagged GameManager");
    } else {
        LoadNextLevelOnLevelLoader();
    }
}

// --- rewarded -----------------------------------------------------------------------------

void AdsController::RequestAndLoadRewardedAd() {
    // A new serial and an empty rewardedShow_ cut the old ad off: its late callbacks carry the old
    // number, and ShowOf finds no show for them. Coroutines already running keep their own pointer
    // to the old record.
    rewardedSerial_ = ++serial_;
    rewardedShow_.reset();
    tw::FullScreenAdEvents events;
    events.onFailedToLoad = OnMain(&AdsController::OnRewardedFailedToLoad);
    events.onRewardEarned = OnMain(&AdsController::OnRewardEarned, rewardedSerial_);
    events.onClosed = OnMain(&AdsController::OnRewardedClosed, rewardedSerial_);
    events.onFailedToShow = OnMain(&AdsController::OnRewardedFailedToShow, rewardedSerial_);
    rewardedAd = std::make_unique<tw::FullScreenAd>(tw::AdFormat::Rewarded, Unit("rewarded"),
                                                    std::move(events));
    rewardedAd->Load();
}

bool AdsController::IsRewardedAdLoaded() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void AdsController::ShowRewardedAd() {
    // The match's reward id is read now and stored in the purpose, so a later change in the match
    // does not alter what this ad pays.
    ShowRewardedAd(ad::InMatchReward{Targets().RewardedAdId(Match())});
}

void AdsController::ShowRewardedAd(AdPurpose purpose) {
    // Shared, because the coroutines that settle the show may outlast its time as the current one.
    auto show = std::make_shared<RewardedShow>();
    show->ad = rewardedSerial_;
    show->purpose = std::move(purpose);
    if (rewardedShow_) {
        // This ad object was asked for already and its end is not settled yet: the network
        // would refuse it, and the new purpose ends as an ad that failed to show.
        Log("Rewarded ad asked for again before the last one ended");
        // Passing false for ownAd keeps this route from reloading the ad object, which still
        // belongs to the earlier show.
        StartCoroutine(RewardedFailedRoute(std::move(show), false));
        return;
    }
    rewardEarned = false;
    if (!rewardedAd)
        return;
    // Stored before Show, so that the callbacks can find the record by the ad's serial.
    rewardedShow_ = std::move(show);
    isShowingAd = true;
    rewardedAd->Show();
}

// Null for a serial other than the current show's, which is how a late reward or close of a
// replaced ad is recognised.
AdsController::ShowPtr AdsController::ShowOf(uint64_t ad) const {
    return rewardedShow_ && rewardedShow_->ad == ad ? rewardedShow_ : nullptr;
}

// Null once the purpose is paid. The pointer leads into the current record, so it must not be kept
// past the next load or show.
const AdPurpose* AdsController::PendingPurpose() const {
    return rewardedShow_ && !rewardedShow_->paid ? &rewardedShow_->purpose : nullptr;
}

// A try-again reward is marked earned well before CloseForMatch pays it; this tells of the time
// between the two.
bool AdsController::IsTryAgainRewardEarned() const {
    return PurposePending<ad::TryAgainReward>() && rewardedShow_->earned;
}

void AdsController::OnRewardedFailedToLoad(tw::AdError error) {
    Log("Rewarded ad failed to load: " + error.message);
}

void AdsController::OnRewardEarned(uint64_t ad, tw::AdReward) {
    // The record is looked up when the reward arrives, not after the wait, so a reload in between
    // does not lose it.
    if (ShowPtr show = ShowOf(ad))
        StartCoroutine(RewardEarnedRoute(std::move(show)));
}

// Marks the show earned after 0.2 s and pays the purposes that need no match; the others follow
// 0.5 s later, at 0.7 s. A close reported together with the reward settles at 1.0 s, so it finds
// earned and paid already set.
tw::Routine AdsController::RewardEarnedRoute(ShowPtr show) {
    co_await tw::Wait(0.2);
    rewardEarned = true;
    if (show->earned)
        co_return;  // a reward is paid once
    show->earned = true;
    if (PayAtOnce(*show))
        co_return;
    co_await tw::Wait(0.5);
    PayInMatch(*show);
}

bool AdsController::PayAtOnce(RewardedShow& show) {
    // The visitor needs a case for each kind of AdPurpose, so a new kind does not compile until it
    // is handled here. True means that PayInMatch must not run; false leaves the payment to it.
    bool now = std::visit(Cases{
                              [](ad::FinishNowReward&) {
                                  OnMysteryBoxes(&AdRouteTargets::AfterAds);
                                  return true;
                              },
                              [](ad::SkipReward&) {
                                  OnMysteryBoxes(&AdRouteTargets::GiveSkipReward);
                                  return true;
                              },
                              [](ad::SpinDoubleReward&) {
                                  // A missing wheel is logged and still counts as paid, since true
                                  // is returned either way; the level button below is treated
                                  // alike.
                                  if (auto* wheel = tw::Find("LuckySpin"))
                                      Targets().DoubleClaim(wheel);
                                  else
                                      Log("No lucky wheel to pay twice");
                                  return true;
                              },
                              [](ad::GetCoinsByWatchingAds&) {
                                  GetCoinsButton::PayReward();
                                  return true;
                              },
                              [](ad::LevelUnlockVideoAd& unlock) {
                                  if (auto* button = unlock.button.get())
                                      Targets().Buy(button);
                                  else
                                      Log("No level button to buy after a level-unlock ad");
                                  return true;
                              },
                              [](ad::TryAgainReward&) { return true; },  // paid when the ad closes
                              [](ad::LuckyWheelAd&) { return false; },
                              [](ad::InMatchReward&) { return false; },
                          },
                          show.purpose);
    // Try-again returns true to skip PayInMatch but stays unpaid, so PendingPurpose goes on
    // reporting it until the close.
    if (now && !std::holds_alternative<ad::TryAgainReward>(show.purpose))
        show.paid = true;
    return now;
}

void AdsController::PayInMatch(RewardedShow& show) {
    auto* match = Match();
    // Without a match the show stays unpaid, and AfterRewardedAd logs its purpose as ended.
    if (!match)
        return;
    show.paid = true;
    auto& t = Targets();
    if (std::holds_alternative<ad::LuckyWheelAd>(show.purpose)) {
        t.RewardedLuckyWheel(match);
        return;
    }
    // std::get would throw for another kind, but PayAtOnce returns false only for LuckyWheelAd,
    // handled above, and InMatchReward.
    switch (int id = std::get<ad::InMatchReward>(show.purpose).rewardedAdId) {
        case 1:
            t.IncreasePlayerHealth(match);
            break;
        case 2:
            t.RewardedLuckyWheel(match);
            break;
        // Id 3 only raises the flag; its results panel comes from the last line of CloseForMatch
        // when the ad closes.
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
            // Ids 5 to 8 go on unchanged, and the target picks the lifeline from the number.
            t.AddLifelineUse(match, id);
            break;
        // Other ids, such as the 0 that the do-nothing targets return, give nothing but count as
        // paid.
        default:
            break;
    }
}

void AdsController::OnRewardedClosed(uint64_t ad) {
    // ShowOf runs before the route's wait and may give null; the route then has only a reload to
    // consider.
    StartCoroutine(RewardedClosedRoute(ShowOf(ad)));
}

tw::Routine AdsController::RewardedClosedRoute(ShowPtr show) {
    co_await tw::Wait(1.0);
    AfterRewardedAd(show, true);
}

// A rewarded ad that failed to show ends like one closed before its reward.
void AdsController::OnRewardedFailedToShow(uint64_t ad, tw::AdError error) {
    Log("Rewarded ad failed to show: " + error.message);
    StartCoroutine(RewardedFailedRoute(ShowOf(ad), true));
}

// The two waits add up to 1.0 s, the delay of a normal close, with the analytics event halfway.
tw::Routine AdsController::RewardedFailedRoute(ShowPtr show, bool ownAd) {
    co_await tw::Wait(0.5);
    analytics::Send("Rewarded Ad failed to load");
    co_await tw::Wait(0.5);
    AfterRewardedAd(show, ownAd);
}

// Settles a show after its close or failure: reload if the ad object was its own, then the match's
// reaction, then the end of the purpose.
void AdsController::AfterRewardedAd(const ShowPtr& show, bool ownAd) {
    // The current ad object is replaced only by the route of the show that used it.
    if (ownAd && (show ? show == rewardedShow_ : !rewardedShow_))
        RequestAndLoadRewardedAd();
    // show refers to the route's own pointer, so it is still set after the reload above has
    // emptied rewardedShow_. Passing rewardedShow_ itself here would lose the record.
    if (!show)
        return;
    if (auto* match = Match())
        CloseForMatch(match, *show);
    if (!show->paid)
        if (const char* name = ad::FlagName(show->purpose))
            Log(std::string("Rewarded ad over; unpaid purpose ended: ") + name);
    // From here paid means settled, whether or not a reward was given.
    show->paid = true;
}

// Picks what the match does once the ad is over, by purpose first and by reward id last.
// AfterRewardedAd calls it only with a match present, so closes on the home screens skip it.
void AdsController::CloseForMatch(tw::GameObject* match, RewardedShow& show) {
    auto& t = Targets();
    if (std::holds_alternative<ad::FinishNowReward>(show.purpose)) {
        // An ad that ended unpaid still calls AfterAds; one already paid by PayAtOnce does not
        // call it twice.
        if (!show.paid)
            OnMysteryBoxes(&AdRouteTargets::AfterAds);
        return;
    }
    if (std::holds_alternative<ad::LuckyWheelAd>(show.purpose)) {
        // An earned wheel was handled by PayInMatch, so only the unearned case needs a reaction.
        if (!show.earned)
            t.LuckyWheelNoClick(match);
        return;
    }
    if (std::holds_alternative<ad::TryAgainReward>(show.purpose)) {
        // Both outcomes count as settled: an earned retry goes to the tagged match controller, and
        // a declined one to the object named gamemanager.
        if (show.earned)
            OnMatchObject(TaggedMatch(), &AdRouteTargets::TryAgainRewardEarned,
                          "tagged GameManager");
        else
            OnMatchObject(tw::Find("gamemanager"), &AdRouteTargets::OnTryAgainNoThanks,
                          "named gamemanager");
        show.paid = true;
        return;
    }
    const auto* own = std::get_if<ad::InMatchReward>(&show.purpose);
    if (!own)
        return;  // an ad of the home screens: nothing of the match's
    const int id = own->rewardedAdId;
    // The match resumes with or without the reward; an earned use was already added by PayInMatch.
    if (id >= 5 && id <= 8) {
        t.ResumeGameAfterPause(match);
        return;
    }
    // Ids 1 and 4 resume the match when paid: their close must not end it. Closed early, id 4
    // (an in-match ad) lets the match go on as an in-match interstitial does; id 1 (an extra
    // life) was not earned, and the match ends.
    if ((id == 1 || id == 4) && show.earned)
        return;
    if (id == 4) {
        t.ClearAdWatching(match);
        return;
    }
    // What arrives here is id 1 unearned, ids 2 and 3 in either case, and ids outside 1 to 8.
    t.GameOverPanelV1(match);
}

// --- rewarded interstitial ----------------------------------------------------------------

void AdsController::RequestAndLoadRewardedInterstitialAd() {
    // Loads into a slot of its own, so an ad that is ready in rewardedInterstitialAd stays usable
    // until the new one has arrived. A further request replaces the load under way.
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
    // Set before Load, because OnRewardedInterstitialLoaded compares against it.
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
    // With no ad ready this only starts a load: nothing shows, and no close follows from this
    // call.
    if (!rewardedInterstitialAd) {
        RequestAndLoadRewardedInterstitialAd();
        return;
    }
    isShowingAd = true;
    rewardedInterstitialAd->Show();
}

void AdsController::OnRewardedInterstitialLoaded(uint64_t ad) {
    // Accepts the newest request only: if loads 11 and 12 were both started, the answer of 11 is
    // dropped. The slot is also empty once its ad was moved out, so a repeated answer does
    // nothing.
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
    // Starts the next load as soon as the reward comes, without waiting for the close.
    RequestAndLoadRewardedInterstitialAd();
}

void AdsController::OnRewardedInterstitialDismissed(uint64_t ad) {
    // The load begun at the reward may already have filled the slot under a newer serial; that
    // fresh ad must not be thrown away for the old one's close.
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
    // During play Index 0 is passed, so a missing interstitial changes no scene; after the game's
    // end Index 1 loads the next level instead. With neither flag set nothing is waiting.
    if (gm && (gm->adsWhilePlaying || gm->adsShownAfterGameOver))
        ShowInterstitialAd(gm->adsWhilePlaying ? 0 : 1);
}

tw::Routine AdsController::RewardedInterstitialViewed() {
    analytics::Send("Rewarded Interstitial viewed");
    co_await tw::Wait(0.2);
    OnMatchObject(tw::Find("gamemanager"), &AdRouteTargets::Add100Coin, "named gamemanager");
    // Fetched after the wait, since the manager may have gone meanwhile; the coins above do not
    // depend on it.
    auto* gm = GameManager::Instance.get();
    if (!gm)
        co_return;
    // After the game's end the results panel follows and its flag is cleared. Otherwise the ad
    // belonged to play, and that flag is cleared instead.
    if (gm->adsShownAfterGameOver) {
        OnMatchObject(Match(), &AdRouteTargets::GameOverPanelV1, "for the results panel");
        gm->adsShownAfterGameOver = false;
    } else {
        gm->adsWhilePlaying = false;
    }
}

// --- app-open -----------------------------------------------------------------------------

void AdsController::RequestAndLoadAppOpenAd() {
    // Works with two slots as the rewarded interstitial does: the ready ad stays in appOpenAd
    // until its successor has loaded.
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

// Needs an ad that is present, loaded and under the age limit. Both times are UTC, so a change of
// time zone does not alter the age.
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
    // Drops the answer of a request that a newer one replaced, so loadTime below always belongs to
    // the ad in appOpenAd.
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
    // Removes the ad only if it is still the current one; a newer ad in the slot keeps its place.
    if (ad == appOpenSerial_)
        appOpenAd.reset();
    isShowingAd = false;
    RequestAndLoadAppOpenAd();
}

void AdsController::OnAppOpenFailedToShow(uint64_t ad, tw::AdError error) {
    Log("App-open ad failed to show: " + error.message);
    // A failed ad is dropped in the same way before its replacement is requested.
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
    w.Key("IsTryAgainRewardEarned").Bool(IsTryAgainRewardEarned());
    w.Key("match").Bool(Match() != nullptr);
    w.Key("flags");
    if (auto* gm = GameManager::Instance.get()) {
        w.BeginObject();
        w.Key("adsWhilePlaying").Bool(gm->adsWhilePlaying);
        w.Key("adsShownAfterGameOver").Bool(gm->adsShownAfterGameOver);
        // The rewarded ad's purpose, under the name each purpose goes by.
        const AdPurpose* pending = PendingPurpose();
        // Null when no purpose is pending or when it has no name; every flag in the loop below is
        // then false.
        const char* set = pending ? ad::FlagName(*pending) : nullptr;
        // Compares the text through string_view, as comparing the two char pointers would test
        // addresses. The names are all written, so a reader can tell a false flag from an absent
        // one.
        for (const char* name : ad::kFlagNames)
            w.Key(name).Bool(set && std::string_view(set) == name);
        w.EndObject();
    } else {
        w.Null();
    }
    w.EndObject();
    return w.Take();
}
