#include "match/MatchTimer.h"

#include "match/MatchState.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"

void MatchTimer::Reset() {
    state_.secondsLeft = MatchState::kQuestionSeconds;
    secondPart_ = 0;
    if (auto* label = owner_.timerText.get())
        label->text = std::to_string(MatchState::kQuestionSeconds);
}

void MatchTimer::Refill() {
    state_.secondsLeft = MatchState::kQuestionSeconds;
}

void MatchTimer::Start() {
    Reset();
    Stop();
    everStarted_ = true;
    routine_ = owner_.StartCoroutine(Countdown(false));
}

void MatchTimer::Stop() {
    if (routine_)
        owner_.StopCoroutine(routine_);
}

void MatchTimer::Resume() {
    Stop();
    const bool secondGone = everStarted_ && phase_ == Phase::Counting;
    secondPart_ = 0;
    everStarted_ = true;
    routine_ = owner_.StartCoroutine(Countdown(secondGone));
}

bool MatchTimer::Running() const {
    return routine_ && tw::World::Current().IsRunning(routine_);
}

void MatchTimer::ShowAllSegments() {
    for (auto& ref : owner_.timerObjects)
        if (auto* segment = ref.get())
            segment->SetActive(true);
}

// Counts the question's time frame by frame, only while nothing covers the question, so that
// a hold starts and ends on the frame it is due and the bar never moves while the seconds
// stand still.
tw::Routine MatchTimer::Countdown(bool secondAlreadyGone) {
    if (secondAlreadyGone)
        secondPart_ = 1;
    for (;;) {
        while (secondPart_ >= 1 && state_.secondsLeft > 0) {
            secondPart_ -= 1;
            --state_.secondsLeft;
            const auto& segments = owner_.timerObjects;
            if (state_.secondsLeft >= 0 &&
                static_cast<size_t>(state_.secondsLeft) < segments.size())
                if (auto* segment = segments[state_.secondsLeft].get())
                    segment->SetActive(false);
            if (auto* label = owner_.timerText.get())
                label->text = std::to_string(state_.secondsLeft);
        }
        if (gameplay* questions = owner_.GetComponent<gameplay>())
            questions->ShowTimeBar(static_cast<float>(state_.secondsLeft - secondPart_));
        if (state_.secondsLeft <= 0) {
            owner_.TimeUpEvent();
            co_return;
        }
        phase_ = owner_.QuestionCovered() ? Phase::Holding : Phase::Counting;
        co_await tw::NextFrame();
        // The frame's time counts unless a cover is over the question in this frame.
        if (!owner_.QuestionCovered())
            secondPart_ += tw::Time::deltaTime();
    }
}
