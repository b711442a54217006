/*
 * Holds the one current set of ad targets and hands out a reference to it. A set that does nothing
 * stands in from the first use and again after a null install, so callers need no null check.
 * Install passes the replaced set to its caller, and references taken earlier die with it.
 */
#include "ads/AdRouteTargets.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace {

// Before the scenes install the game's targets: no route reaches anything.
class NoTargets : public AdRouteTargets {
public:
    bool HasMatchController(tw::GameObject*) override { return false; }
    int RewardedAdId(tw::GameObject*) override { return 0; }
    void ClearAdWatching(tw::GameObject*) override {}
    void IncreasePlayerHealth(tw::GameObject*) override {}
    void RewardedLuckyWheel(tw::GameObject*) override {}
    void LuckyWheelNoClick(tw::GameObject*) override {}
    void TryAgainRewardEarned(tw::GameObject*) override {}
    void OnTryAgainNoThanks(tw::GameObject*) override {}
    void GameOverPanelV1(tw::GameObject*) override {}
    void AddLifelineUse(tw::GameObject*, int) override {}
    void ResumeGameAfterPause(tw::GameObject*) override {}
    void Add100Coin(tw::GameObject*) override {}
    // Null here, so a caller has to test the signal before connecting.
    tw::Signal<bool>* AnswerClicked() override { return nullptr; }
    void AfterAds(tw::GameObject*) override {}
    void GiveSkipReward(tw::GameObject*) override {}
    void DoubleClaim(tw::GameObject*) override {}
    void Buy(tw::Component*) override {}
    void LoadNextLevel(tw::GameObject*) override {}
};

std::unique_ptr<AdRouteTargets>& Installed() {
    // Built on the first call, so Install works even during static initialisation.
    static std::unique_ptr<AdRouteTargets> targets = std::make_unique<NoTargets>();
    return targets;
}

}  // namespace

AdRouteTargets& AdRouteTargets::Current() {
    return *Installed();
}

std::unique_ptr<AdRouteTargets> AdRouteTargets::Install(std::unique_ptr<AdRouteTargets> targets) {
    // Moved out first, as the assignment below would otherwise destroy the old set.
    auto old = std::move(Installed());
    Installed() = targets ? std::move(targets) : std::make_unique<NoTargets>();
    return old;
}

void LoadNextLevelOnLevelLoader() {
    auto* loader = tw::Find("levelLoader");
    if (!loader) {
        tw::Debug::Log("No levelLoader to go on to the next scene");
        return;
    }
    AdRouteTargets::Current().LoadNextLevel(loader);
}
