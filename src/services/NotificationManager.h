// The weekly reward reminder: each start registers the notification channel and schedules one
// more notification seven days ahead; while it lives, notifications whose time has come are
// shown.
#pragma once

#include <cstdint>

#include "platform/engine/World.h"

class NotificationManager : public tw::Component {
public:
    int32_t addSeconds = 604800;

protected:
    void Start() override;

private:
    tw::Routine DeliverDueNotifications();
};
