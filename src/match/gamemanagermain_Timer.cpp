// The question timer: 20 seconds a question, held while anything covers the question (the
// tutorial panel, a pause, the dimming of a lifeline's panel, a full-screen advert),
// the time bar that shows it, and the time-up that ends the question.
#include "ads/AdsController.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"

namespace {

constexpr int kQuestionSeconds = 20;
constexpr double kTimeUpDelay = 2;

}  // namespace

void gamemanagermain::ResetTimer() {
    totaltimeavailable = kQuestionSeconds;
    secondPart_ = 0;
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
    secondPart_ = 0;
    timerEverStarted_ = true;
    timerRoutine_ = StartCoroutine(TimerCountdown(secondGone));
}

bool gamemanagermain::TimerRunning() const {
    return timerRoutine_ && tw::World::Current().IsRunning(timerRoutine_);
}

bool gamemanagermain::TutorialPanelShown() const {
    return tutorialPanel && tutorialPanel->activeInHierarchy();
}

bool gamemanagermain::QuestionCovered() const {
    const AdsController* ads = AdsController::Instance.get();
    return TutorialPanelShown() || Pause || (pausePanel && pausePanel->activeInHierarchy()) ||
           (dimmingBackground && dimmingBackground->activeInHierarchy()) ||
           (ads && ads->FullScreenAdOnScreen());
}

// Counts the question's time frame by frame, only while nothing covers the question, so that
// a hold starts and ends on the frame it is due and the bar never moves while the seconds
// stand still.
tw::Routine gamemanagermain::TimerCountdown(bool secondAlreadyGone) {
    if (secondAlreadyGone)
        secondPart_ = 1;
    for (;;) {
        while (secondPart_ >= 1 && totaltimeavailable > 0) {
            secondPart_ -= 1;
            --totaltimeavailable;
            if (totaltimeavailable >= 0 &&
                static_cast<size_t>(totaltimeavailable) < timerObjects.size())
                if (auto* segment = timerObjects[totaltimeavailable].get())
                    segment->SetActive(false);
            if (auto* label = timerText.get())
                label->text = std::to_string(totaltimeavailable);
        }
        if (gameplay* questions = gameplay_.get())
            questions->ShowTimeBar(static_cast<float>(totaltimeavailable - secondPart_));
        if (totaltimeavailable <= 0) {
            TimeUpEvent();
            co_return;
        }
        timerPhase_ = QuestionCovered() ? TimerPhase::Holding : TimerPhase::Counting;
        co_await tw::NextFrame();
        // The frame's time counts unless a cover is over the question in this frame.
        if (!QuestionCovered())
            secondPart_ += tw::Time::deltaTime();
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
