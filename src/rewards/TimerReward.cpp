#include "rewards/TimerReward.h"

#include "content/LanguageManager.h"
#include "platform/engine/Debug.h"
#include "rewards/RewardTimer.h"
#include "rewards/TimedMysteryBox.h"
#include "rewards/TimerText.h"

namespace {

std::string ReadyText() {
    return LanguageManager::DisplayText("strTimerReady", "Ready");
}

}  // namespace

void TimerReward::Start() {
    LanguageManager::ChangeLanguage.Connect(this, [this] {
        if (tw::Text* label = timer_text.get(); label && !inProgress)
            label->text = ReadyText();
    });
    if (tw::Button* b = reset_button.get()) {
        tw::Ref<TimerReward> self(this);
        b->onClick.Connect(gameObject(), [self] {
            if (self)
                self->StartTiming();
        });
    }
    if (auto start = rewardtimer::StoredStart(unique_name)) {
        TimerStart = *start;
        TimerEnd = TimerStart + Period();
        inProgress = true;
        StartRoutines();
        if (TimedMysteryBox* box = timedMysteryBox.get())
            box->Done(false);
    } else {
        TimerStart = TimerEnd = tw::DateTime::Now();
        inProgress = false;
        if (tw::Text* label = timer_text.get())
            label->text = ReadyText();
        if (TimedMysteryBox* box = timedMysteryBox.get())
            box->Done(true);
    }
}

void TimerReward::StartTiming() {
    tw::Debug::Log("Called");
    if (!inProgress)
        StartTimer();
}

void TimerReward::StartTimer() {
    TimerStart = tw::DateTime::Now();
    rewardtimer::StoreStart(unique_name, TimerStart);
    TimerEnd = TimerStart + Period();
    inProgress = true;
    if (TimedMysteryBox* box = timedMysteryBox.get())
        box->Done(false);
    StartRoutines();
}

void TimerReward::StartRoutines() {
    StopCoroutine(period_);
    StopCoroutine(countdown_);
    period_ = StartCoroutine(PeriodRoutine());
    countdown_ = StartCoroutine(Countdown());
}

tw::Routine TimerReward::PeriodRoutine() {
    co_await tw::Until([this] { return tw::DateTime::Now() >= TimerEnd; });
    inProgress = false;
    rewardtimer::Forget(unique_name);
}

tw::Routine TimerReward::Countdown() {
    for (;;) {
        const tw::TimeSpan remaining = TimerEnd - tw::DateTime::Now();
        if (remaining <= tw::TimeSpan())
            break;
        if (tw::Text* label = timer_text.get())
            label->text = CountdownText(remaining);
        co_await tw::NextFrame();
    }
    if (tw::Text* label = timer_text.get())
        label->text = ReadyText();
    inProgress = false;
    if (TimedMysteryBox* box = timedMysteryBox.get())
        box->Done(true);
}
