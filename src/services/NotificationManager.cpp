#include "services/NotificationManager.h"

#include "platform/services/Notifications.h"

namespace {
constexpr double kDueCheckSeconds = 1;
}

void NotificationManager::Start() {
    tw::LocalNotifications::RegisterChannel(
        {"channel_id", "channel_name", "Notification", /*importance: default*/ 3});
    tw::ScheduledNotification n;
    n.channel = "channel_id";
    n.title = "Tarnwick";
    n.text = "Grab your weekly reward x500 coins.";
    n.smallIcon = "small_icon";
    n.largeIcon = "large_icon";
    tw::LocalNotifications::ScheduleAfter(n, addSeconds);
    StartCoroutine(DeliverDueNotifications());
}

tw::Routine NotificationManager::DeliverDueNotifications() {
    while (true) {
        tw::LocalNotifications::DeliverDue();
        co_await tw::WaitRealtime(kDueCheckSeconds);
    }
}
