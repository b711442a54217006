// A reward timer without display: it runs period after period on the wall clock and, at the
// end of each, pays its coins and gems or shows its notice.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/time/DateTime.h"

class TimerRewardHidden : public tw::Component {
public:
    std::string unique_name;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    tw::DateTime TimerStart, TimerEnd;
    bool inProgress = false;
    bool autoReward = false;
    tw::Ref<tw::GameObject> reward_notificationObject;
    int coins = 500;
    int gems = 0;

    void StartTimer();
    void Finished();
    void ReceiveReward();
    // Restores the stored period or starts one; runs once, before the first frame or when
    // the daily panel asks first.
    void Restore();
    // Whether a period runs now (read from the store when the timer has not started up yet:
    // a timer with no stored start is about to begin one).
    bool IsRunning() const;
    tw::TimeSpan Period() const { return tw::TimeSpan(Days, Hours, Minutes, Seconds); }

protected:
    void Start() override;

private:
    tw::Routine PeriodRoutine();
    void BeginPeriod();
    void EnsureRoutine();

    bool restored_ = false;
    tw::RoutineHandle period_;
};
