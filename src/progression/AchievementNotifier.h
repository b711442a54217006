// The panel that slides in when an achievement is completed or new challenges open: it stays
// for `countDown` seconds of game time and slides up again.
#pragma once

#include "platform/engine/World.h"

class Popper;

class AchievementNotifier : public tw::Component {
public:
    float countDown = 2;
    tw::Ref<Popper> popper;  // the panel's slide

    // Shows the panel, or restarts it when it shows already.
    void Show();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    tw::Routine CountDown();
    tw::RoutineHandle countdown_;
    bool slidUp_ = false;  // the countdown has sent it away
};
