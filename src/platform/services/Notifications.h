// The device's local notification service: channels, and notifications scheduled on them for
// a later local time. Both are kept in "notifications.json" in the data folder, so that they
// outlast the run. A notification whose time has come is shown once and leaves the schedule:
// through the desktop's notification service when the game runs in a window, recorded (and
// logged) otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Record.h"

namespace tw {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // default
};
TW_JSON_FIELDS(NotificationChannel, id, name, description, importance)

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTicks = 0;  // universal time
    std::string fireTime;   // the same moment in local time, as text
};
TW_JSON_FIELDS(ScheduledNotification, id, channel, title, text, smallIcon, largeIcon, fireTicks,
               fireTime)

class LocalNotifications {
public:
    // Registers a channel; one of the same id is replaced.
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules `n` to fire `seconds` after the present moment and returns its id. A
    // notification on a channel that is not registered is not scheduled (id 0).
    static int ScheduleAfter(ScheduledNotification n, double seconds);

    static std::vector<NotificationChannel> Channels();
    static std::vector<ScheduledNotification> Scheduled();
    // Shows every scheduled notification whose time has come; returns how many.
    static int DeliverDue();
    // The notifications shown in this run, in order.
    static const std::vector<ScheduledNotification>& Shown();
    // Whether due notifications also go to the desktop's notification service.
    static void UseDesktop(bool use);
    // Forgets what this run showed (the file stays).
    static void Reset();

    // The channels, what is scheduled and what this run showed, as one JSON object for the
    // state dump; the times stay in the file, since they follow the wall clock.
    static std::string DumpJson();
    static std::string FilePath();
};

}  // namespace tw
