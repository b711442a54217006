// The question clock of a match: 20 seconds a question, counted frame by frame while nothing
// covers the question, shown on its segments, its label and the question's time bar; at 0 the
// controller's time-up ends the question.
#pragma once

#include "platform/engine/Routine.h"

class gamemanagermain;
struct MatchState;

class MatchTimer {
public:
    MatchTimer(gamemanagermain& owner, MatchState& state) : owner_(owner), state_(state) {}
    MatchTimer(const MatchTimer&) = delete;
    MatchTimer& operator=(const MatchTimer&) = delete;

    // The clock full again, its label too.
    void Reset();
    void Start();
    void Stop();
    // Goes on from the seconds left; a second cut short by the stop counts as gone.
    void Resume();
    bool Running() const;
    // The clock full again for the question being dealt, the label left as it is.
    void Refill();
    void ShowAllSegments();

private:
    enum class Phase { Counting, Holding };
    tw::Routine Countdown(bool secondAlreadyGone);

    gamemanagermain& owner_;
    MatchState& state_;
    tw::RoutineHandle routine_;
    bool everStarted_ = false;
    Phase phase_ = Phase::Counting;
    double secondPart_ = 0;  // how much of the question's current second has gone
};
