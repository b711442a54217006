// The countdown of the free timed box: ready until the player claims it, then a period on the
// wall clock shown as time left, kept across restarts under its preference key.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class TimedMysteryBox;

class TimerReward : public tw::Component {
public:
    std::string unique_name;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    tw::DateTime TimerStart, TimerEnd;
    bool inProgress = false;
    tw::Ref<tw::Text> timer_text;
    tw::Ref<tw::Button> reset_button;
    tw::Ref<TimedMysteryBox> timedMysteryBox;

    // A new period, unless one runs.
    void StartTiming();
    void StartTimer();
    tw::TimeSpan Period() const { return tw::TimeSpan(Days, Hours, Minutes, Seconds); }

protected:
    void Start() override;

private:
    tw::Routine PeriodRoutine();
    tw::Routine Countdown();
    void StartRoutines();

    tw::RoutineHandle period_, countdown_;
};
