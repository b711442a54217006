#include "platform/services/ads/AdNetwork.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/services/ads/AdSlot.h"
#include "platform/services/ads/AdViews.h"
#include "platform/services/ads/ReportThread.h"

namespace tw {
namespace detail {

// Runs the network once per frame from inside the world, and holds the world's queue until
// the reports of the frame have run on the SDK's thread.
class AdNetworkDriver : public Component {
protected:
    void Awake() override;
    void Update() override { AdNetwork::Pump(Time::unscaledTime(), Time::unscaledDeltaTime()); }
};

}  // namespace detail

namespace {

using detail::AdSlot;
using detail::AdStatus;

struct NetworkState {
    std::string applicationId;
    bool initStarted = false, initialized = false;
    double initDue = 0;
    std::vector<std::function<void()>> onInitialized;

    std::vector<std::weak_ptr<AdSlot>> slots;  // in creation order
    std::weak_ptr<AdSlot> showing;
    int failNextShows = 0;
    std::mt19937_64 random{0x7a41c3u};

    std::vector<std::function<void()>> outbox;
    Ref<GameObject> driver;
};

NetworkState& N() {
    static NetworkState state;
    return state;
}

detail::ReportThread& Thread() {
    static detail::ReportThread thread;
    return thread;
}

double Setting(const char* key, double fallback, double lo, double hi) {
    double v = AppSettings::GetNumber(key, fallback);
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

double Chance() {
    return static_cast<double>(N().random() >> 11) * 0x1.0p-53;
}

double Now() {
    return World::HasCurrent() ? World::Current().unscaledTime() : 0;
}

// The driver lives in the current world as long as the world does.
void EnsureDriver() {
    auto& n = N();
    if (n.driver || !World::HasCurrent())
        return;
    auto* obj = NewObject("AdNetwork");
    DontDestroyOnLoad(obj);
    obj->AddComponent<detail::AdNetworkDriver>();
    n.driver = obj;
}

template <class F, class... Args>
void Report(const F& handler, Args... args) {
    if (handler)
        detail::QueueReport([handler, args...] { handler(args...); });
}

// What a shown ad earns (a test network's figures).
AdValue ValueOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return {8000, "USD"};
        case AdFormat::RewardedInterstitial:
            return {6000, "USD"};
        case AdFormat::Interstitial:
            return {4000, "USD"};
        case AdFormat::AppOpen:
            return {2000, "USD"};
        case AdFormat::Banner:
            break;
    }
    return {200, "USD"};
}

void PresentBanner(AdSlot& s) {
    if (auto* old = s.view.get())
        Destroy(old);
    auto* strip = detail::MakeBannerStrip(s.heightPixels);
    strip->SetActive(!s.hidden);
    s.view = strip;
}

void AnswerLoad(AdSlot& s) {
    double fill = Setting("ads.fillRate", 1, 0, 1);
    if (Chance() >= fill) {
        s.status = AdStatus::Idle;
        AdError e{AdErrorCode::NoFill, "No fill."};
        if (s.format == AdFormat::Banner)
            Report(s.bannerEvents.onFailedToLoad, e);
        else
            Report(s.events.onFailedToLoad, e);
        return;
    }
    s.status = AdStatus::Loaded;
    if (s.format == AdFormat::Banner) {
        PresentBanner(s);
        Report(s.bannerEvents.onLoaded, s.heightPixels);
    } else {
        Report(s.events.onLoaded);
    }
}

void Fail(AdSlot& s, AdErrorCode code, std::string message) {
    Report(s.events.onFailedToShow, AdError{code, std::move(message)});
}

std::shared_ptr<AdSlot> ShowingSlot() {
    auto s = N().showing.lock();
    return s && s->status == AdStatus::Showing ? s : nullptr;
}

void Finish(AdSlot& s) {
    s.remaining = 0;
    if (!s.watched) {
        s.watched = true;
        if (IsRewardedFormat(s.format))
            Report(s.events.onRewardEarned, AdReward{"coins", 1});
    }
    detail::ShowCountdown(s.view.get(), s.format, 0);
}

}  // namespace

// --- the ad objects' side ----------------------------------------------------------------

namespace detail {

std::shared_ptr<AdSlot> NewAdSlot(AdFormat format, std::string unitId) {
    auto& n = N();
    auto s = std::make_shared<AdSlot>();
    s->format = format;
    s->unitId = std::move(unitId);
    std::erase_if(n.slots, [](const std::weak_ptr<AdSlot>& w) { return w.expired(); });
    n.slots.push_back(s);
    return s;
}

void LoadAdSlot(const std::shared_ptr<AdSlot>& slot) {
    auto& s = *slot;
    if (s.status == AdStatus::Destroyed || s.status == AdStatus::Showing)
        return;
    EnsureDriver();
    auto refuse = [&](AdErrorCode code, const char* message) {
        s.status = AdStatus::Idle;
        AdError e{code, message};
        if (s.format == AdFormat::Banner)
            Report(s.bannerEvents.onFailedToLoad, e);
        else
            Report(s.events.onFailedToLoad, e);
    };
    auto& n = N();
    if (!n.initStarted)
        return refuse(AdErrorCode::NotInitialized, "The ads SDK has not been initialised.");
    if (s.unitId.empty())
        return refuse(AdErrorCode::InvalidRequest, "The ad unit id is empty.");
    // A load asked for while the SDK is still starting is answered after it has started.
    double start = n.initialized ? Now() : std::max(Now(), n.initDue);
    s.status = AdStatus::Loading;
    s.watched = false;
    s.loadDue = start + Setting("ads.loadLatency", 1, 0, 600);
}

void ShowAdSlot(const std::shared_ptr<AdSlot>& slot) {
    auto& n = N();
    auto& s = *slot;
    EnsureDriver();
    if (s.status == AdStatus::Spent || s.status == AdStatus::Showing)
        return Fail(s, AdErrorCode::AlreadyUsed, "The ad has already been shown.");
    if (s.status != AdStatus::Loaded)
        return Fail(s, AdErrorCode::NotReady, "The ad is not ready to be shown.");
    if (ShowingSlot())
        return Fail(s, AdErrorCode::AnotherAdShowing, "Another ad is on screen.");
    bool forced = n.failNextShows > 0;
    if (forced)
        --n.failNextShows;
    if (forced || Chance() < Setting("ads.showFailureRate", 0, 0, 1)) {
        s.status = AdStatus::Spent;
        return Fail(s, AdErrorCode::ShowFailed, "The ad could not be shown.");
    }
    s.status = AdStatus::Showing;
    s.remaining = Setting("ads.duration", 5, 0, 600);
    std::weak_ptr<AdSlot> weak = slot;
    s.view = MakeFullScreenPanel(s.format, [weak] {
        if (auto p = weak.lock())
            CloseAdSlot(*p);
    });
    ShowCountdown(s.view.get(), s.format, s.remaining);
    n.showing = slot;
    Report(s.events.onPresented);
    Report(s.events.onImpression);
    Report(s.events.onPaid, ValueOf(s.format));
    if (s.remaining <= 0)
        Finish(s);
}

void CloseAdSlot(AdSlot& s) {
    if (s.status != AdStatus::Showing)
        return;
    s.status = AdStatus::Spent;
    if (auto* v = s.view.get())
        Destroy(v);
    s.view.reset();
    Report(s.events.onClosed);
}

void DestroyAdSlot(AdSlot& s) {
    if (s.status == AdStatus::Destroyed)
        return;
    // A full-screen ad destroyed on screen goes away without a report.
    s.status = AdStatus::Destroyed;
    if (auto* v = s.view.get())
        Destroy(v);
    s.view.reset();
}

void SetBannerHidden(AdSlot& s, bool hidden) {
    s.hidden = hidden;
    if (auto* v = s.view.get())
        v->SetActive(!hidden);
}

void QueueReport(std::function<void()> report) {
    N().outbox.push_back(std::move(report));
}

}  // namespace detail

// --- the SDK --------------------------------------------------------------------------------

void AdNetwork::Initialize(const std::string& applicationId, std::function<void()> onComplete) {
    auto& n = N();
    EnsureDriver();
    if (n.initialized) {
        Report(onComplete);
        return;
    }
    if (onComplete)
        n.onInitialized.push_back(std::move(onComplete));
    if (n.initStarted)
        return;
    if (applicationId.empty())
        Debug::LogWarning("Ads SDK started without an application id");
    n.applicationId = applicationId;
    n.initStarted = true;
    n.initDue = Now() + Setting("ads.initLatency", 0.5, 0, 600);
}

bool AdNetwork::IsInitialized() {
    return N().initialized;
}

std::string AdNetwork::ApplicationId() {
    return N().applicationId;
}

std::optional<AdFormat> AdNetwork::Showing() {
    if (auto s = ShowingSlot())
        return s->format;
    return std::nullopt;
}

bool AdNetwork::HasLoaded(AdFormat format) {
    for (auto& w : N().slots)
        if (auto s = w.lock(); s && s->format == format && s->status == AdStatus::Loaded)
            return true;
    return false;
}

bool AdNetwork::CloseShowing() {
    auto s = ShowingSlot();
    if (!s)
        return false;
    detail::CloseAdSlot(*s);
    return true;
}

bool AdNetwork::FinishShowing() {
    auto s = ShowingSlot();
    if (!s)
        return false;
    Finish(*s);
    detail::CloseAdSlot(*s);
    return true;
}

void AdNetwork::FailNextShow() {
    ++N().failNextShows;
}

void AdNetwork::Pump(double now, double deltaTime) {
    auto& n = N();
    if (n.initStarted && !n.initialized && now >= n.initDue) {
        n.initialized = true;
        for (auto& f : n.onInitialized)
            Report(f);
        n.onInitialized.clear();
    }
    // Snapshot: answering a load may create nothing, but reports must not see a moving list.
    auto slots = n.slots;
    for (auto& w : slots) {
        auto s = w.lock();
        if (s && s->status == AdStatus::Loading && now >= s->loadDue)
            AnswerLoad(*s);
    }
    if (auto s = ShowingSlot(); s && !s->watched) {
        s->remaining -= deltaTime;
        if (s->remaining <= 0)
            Finish(*s);
        else
            detail::ShowCountdown(s->view.get(), s->format, s->remaining);
    }
    Thread().Hand(std::exchange(n.outbox, {}));
}

void detail::AdNetworkDriver::Awake() {
    World::Current().beforePosted.Connect(this, [] { Thread().WaitDelivered(); });
}

void AdNetwork::Reset() {
    auto& n = N();
    for (auto& w : n.slots)
        if (auto s = w.lock())
            s->status = AdStatus::Destroyed;
    if (auto* d = n.driver.get(); d && World::HasCurrent())
        Destroy(d);
    n = NetworkState{};
}

}  // namespace tw
