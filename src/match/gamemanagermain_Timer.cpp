// The question timer: 20 seconds a question, held while the tutorial panel is up or the match
// is paused, and the time-up that ends the question.
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"

namespace {

constexpr int kQuestionSeconds = 20;
constexpr double kHoldStep = 0.03;
constexpr double kTimeUpDelay = 2;

}  // namespace

void gamemanagermain::ResetTimer() {
    totaltimeavailable = kQuestionSeconds;
    if (auto* label = timerText.get())
        label->text = std::to_string(kQuestionSeconds);
}

void gamemanagermain::StartTimer() {
    ResetTimer();
    StopTimer();
    timerEverStarted_ = true;
    timerRoutine_ = StartCoroutine(TimerCountdown(false));
}

void gamemanagermain::StopTimer() {
    if (timerRoutine_)
        StopCoroutine(timerRoutine_);
}

void gamemanagermain::ResumeTimer() {
    StopTimer();
    const bool secondGone = timerEverStarted_ && timerPhase_ == TimerPhase::Counting;
    timerEverStarted_ = true;
    timerRoutine_ = StartCoroutine(TimerCountdown(secondGone));
}

bool gamemanagermain::TimerRunning() const {
    return timerRoutine_ && tw::World::Current().IsRunning(timerRoutine_);
}

bool gamemanagermain::TutorialPanelShown() const {
    return tutorialPanel && tutorialPanel->activeInHierarchy();
}

tw::Routine gamemanagermain::TimerCountdown(bool secondAlreadyGone) {
    bool counted = secondAlreadyGone;
    for (;;) {
        if (counted) {
            counted = false;
            --totaltimeavailable;
            if (totaltimeavailable >= 0 &&
                static_cast<size_t>(totaltimeavailable) < timerObjects.size())
                if (auto* segment = timerObjects[totaltimeavailable].get())
                    segment->SetActive(false);
            if (auto* label = timerText.get())
                label->text = std::to_string(totaltimeavailable);
        }
        if (totaltimeavailable <= 0) {
            TimeUpEvent();
            co_return;
        }
        if (TutorialPanelShown() || Pause) {
            timerPhase_ = TimerPhase::Holding;
            co_await tw::Wait(kHoldStep);
            continue;
        }
        timerPhase_ = TimerPhase::Counting;
        co_await tw::Wait(1.0);
        counted = true;
    }
}

void gamemanagermain::ActivateAllTimerObjects() {
    for (auto& ref : timerObjects)
        if (auto* segment = ref.get())
            segment->SetActive(true);
}

void gamemanagermain::TimeUpEvent() {
    if (gameplay* questions = gameplay_.get())
        questions->DisableAnswerButtons();
    if (MillionThemeHandler* ladder = ladder_.get())
        ladder->SetQuestionResult(2);
    if (auto* panel = tutorialPanel.get())
        panel->SetActive(false);
    StartCoroutine(RedirectTimeUpEvent());
}

tw::Routine gamemanagermain::RedirectTimeUpEvent() {
    co_await tw::Wait(kTimeUpDelay);
    if (MillionThemeHandler* ladder = ladder_.get())
        ladder->ShowRoundResult();
}
