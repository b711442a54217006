#include "rewards/TimerRewardHidden.h"

#include "player/PGameManager.h"
#include "rewards/RewardTimer.h"

void TimerRewardHidden::Start() {
    Restore();
}

void TimerRewardHidden::Restore() {
    if (restored_)
        return;
    restored_ = true;
    if (!autoReward)
        if (tw::GameObject* notice = reward_notificationObject.get())
            notice->SetActive(false);
    if (auto start = rewardtimer::StoredStart(unique_name)) {
        TimerStart = *start;
        TimerEnd = TimerStart + Period();
        inProgress = true;
        EnsureRoutine();
    } else {
        StartTimer();
    }
}

bool TimerRewardHidden::IsRunning() const {
    if (restored_)
        return inProgress;
    // Without a stored start the timer begins its first period as it starts up.
    auto start = rewardtimer::StoredStart(unique_name);
    return !start || tw::DateTime::Now() < *start + Period();
}

void TimerRewardHidden::StartTimer() {
    restored_ = true;
    BeginPeriod();
    EnsureRoutine();
}

void TimerRewardHidden::BeginPeriod() {
    TimerStart = tw::DateTime::Now();
    rewardtimer::StoreStart(unique_name, TimerStart);
    TimerEnd = TimerStart + Period();
    inProgress = true;
}

void TimerRewardHidden::EnsureRoutine() {
    if (!tw::World::Current().IsRunning(period_))
        period_ = StartCoroutine(PeriodRoutine());
}

// One routine for all periods: each end pays or shows the notice and the next period begins.
tw::Routine TimerRewardHidden::PeriodRoutine() {
    for (;;) {
        co_await tw::Until([this] { return inProgress && tw::DateTime::Now() >= TimerEnd; });
        Finished();
    }
}

void TimerRewardHidden::Finished() {
    inProgress = false;
    rewardtimer::Forget(unique_name);
    if (autoReward) {
        ReceiveReward();
    } else if (tw::GameObject* notice = reward_notificationObject.get()) {
        notice->SetActive(true);
        notice->SetAsLastSibling();
    }
    BeginPeriod();
}

void TimerRewardHidden::ReceiveReward() {
    PGameManager* wallet = PGameManager::instance.get();
    if (!wallet)
        return;
    if (coins > 0)
        wallet->AddCoinCaller(coins, "add", false, false);
    if (gems > 0)
        wallet->AddRemoveGems(gems, true, false);
}
