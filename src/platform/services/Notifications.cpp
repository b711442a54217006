#include "platform/services/Notifications.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/services/Spawn.h"
#include "platform/time/DateTime.h"

namespace tw {
namespace {

struct Store {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int lastId = 0;
};
TW_JSON_FIELDS(Store, channels, scheduled, lastId)

// A notification as the dump lists it: without its time on the wall clock, so that two runs
// of the same script dump the same state. The file holds the times.
struct Listed {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
};
TW_JSON_FIELDS(Listed, id, channel, title, text)

struct DumpView {
    std::vector<NotificationChannel> channels;
    std::vector<Listed> scheduled;
    std::vector<Listed> shown;
};
TW_JSON_FIELDS(DumpView, channels, scheduled, shown)

std::vector<Listed> List(const std::vector<ScheduledNotification>& notifications) {
    std::vector<Listed> out;
    for (const ScheduledNotification& n : notifications)
        out.push_back({n.id, n.channel, n.title, n.text});
    return out;
}

struct ServiceState {
    bool desktop = false;
    std::vector<ScheduledNotification> shown;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// The file as it is. What a damaged file still holds is kept; the next change writes a sound
// file in its place rather than stopping the game.
Store Load() {
    Store store;
    auto text = Files::Read(LocalNotifications::FilePath());
    if (!text)
        return store;
    json::Status status = json::Read(*text, store);
    if (!status.ok())
        Debug::LogWarning("Notifications: " + LocalNotifications::FilePath() + " is damaged (" +
                          status.message() + "); what could be read is kept");
    return store;
}

bool Save(const Store& store) {
    std::string error;
    if (!Files::WriteAtomic(LocalNotifications::FilePath(), json::Write(store, true) + "\n",
                            &error)) {
        Debug::LogError("Notifications: " + error);
        return false;
    }
    return true;
}

void Show(const ScheduledNotification& n) {
    Debug::Log("Notification: " + n.title + ": " + n.text);
    State().shown.push_back(n);
    if (State().desktop)
        SpawnDetached({"notify-send", "--app-name=" + n.title, "--", n.title, n.text});
}

}  // namespace

std::string LocalNotifications::FilePath() {
    return Paths::DataFolder() + "/notifications.json";
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Store store = Load();
    auto same = std::find_if(store.channels.begin(), store.channels.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != store.channels.end())
        *same = channel;
    else
        store.channels.push_back(channel);
    Save(store);
}

int LocalNotifications::ScheduleAfter(ScheduledNotification n, double seconds) {
    Store store = Load();
    if (std::none_of(store.channels.begin(), store.channels.end(),
                     [&](const NotificationChannel& c) { return c.id == n.channel; })) {
        Debug::LogWarning("Notifications: no channel \"" + n.channel + "\"");
        return 0;
    }
    n.id = ++store.lastId;
    n.fireTicks = DateTime::UtcNow().AddSeconds(seconds).Ticks();
    n.fireTime = DateTime::Now().AddSeconds(seconds).ToString();
    store.scheduled.push_back(n);
    if (!Save(store))
        return 0;
    Debug::Log("Notification " + std::to_string(n.id) + " scheduled for " + n.fireTime);
    return n.id;
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    return Load().channels;
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() {
    return Load().scheduled;
}

int LocalNotifications::DeliverDue() {
    Store store = Load();
    const int64_t now = DateTime::UtcNow().Ticks();
    auto due =
        std::stable_partition(store.scheduled.begin(), store.scheduled.end(),
                              [now](const ScheduledNotification& n) { return n.fireTicks > now; });
    const std::vector<ScheduledNotification> shown(due, store.scheduled.end());
    if (shown.empty())
        return 0;
    store.scheduled.erase(due, store.scheduled.end());
    // Out of the schedule first, so that a notification is never shown twice.
    if (!Save(store))
        return 0;
    for (const ScheduledNotification& n : shown)
        Show(n);
    return static_cast<int>(shown.size());
}

const std::vector<ScheduledNotification>& LocalNotifications::Shown() {
    return State().shown;
}

void LocalNotifications::UseDesktop(bool use) {
    State().desktop = use;
}

void LocalNotifications::Reset() {
    State().shown.clear();
}

std::string LocalNotifications::DumpJson() {
    Store store = Load();
    return json::Write(DumpView{store.channels, List(store.scheduled), List(State().shown)});
}

}  // namespace tw
