#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/services/Notifications.h"
#include "platform/time/Clock.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

// A fresh data folder and a wall clock that stands still until the test moves it.
struct NotificationWorld : TestWorld {
    NotificationWorld()
        : clock(std::make_shared<ManualClock>(DateTime(2026, 3, 2, 18, 0, 0), TimeSpan(1, 0, 0))) {
        previous = Clock::Set(clock);
        LocalNotifications::Reset();
        LocalNotifications::RegisterChannel({"weekly", "Weekly", "Reminders", 3});
    }
    ~NotificationWorld() { Clock::Set(previous); }

    ScheduledNotification Reminder(const std::string& text) const {
        ScheduledNotification n;
        n.channel = "weekly";
        n.title = "Tarnwick";
        n.text = text;
        return n;
    }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<const Clock> previous;
};

TEST(LocalNotifications, ScheduledNotificationsAreKeptInTheDataFolderAndShownOnceWhenDue) {
    NotificationWorld w;
    const int first = LocalNotifications::ScheduleAfter(w.Reminder("one"), 60);
    const int second = LocalNotifications::ScheduleAfter(w.Reminder("two"), 120);
    EXPECT_EQ(second, first + 1);
    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].fireTime, "3/2/2026 6:01:00 PM") << "local time, as text";
    EXPECT_NE(Files::Read(LocalNotifications::FilePath())->find("\"two\""), std::string::npos);

    w.clock->Advance(TimeSpan::FromSeconds(59));
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    w.clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(LocalNotifications::DeliverDue(), 1);
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0) << "shown once";
    ASSERT_EQ(LocalNotifications::Shown().size(), 1u);
    EXPECT_EQ(LocalNotifications::Shown()[0].text, "one");
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].text, "two");

    // A later run finds the channel and what is still scheduled; ids go on.
    EXPECT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::ScheduleAfter(w.Reminder("three"), 1), second + 1);
    const std::string dump = LocalNotifications::DumpJson();
    EXPECT_NE(dump.find("\"scheduled\":[{\"id\":2"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"shown\":[{\"id\":1"), std::string::npos) << dump;
}

TEST(LocalNotifications, InTheWindowADueNotificationGoesToTheDesktopNotifierAsItsArguments) {
    NotificationWorld w;
    // A stand-in notifier first on the PATH writes down the arguments it was given.
    const std::string bin = w.Path("bin"), out = w.Path("notified.txt");
    Files::MakeDirectories(bin);
    ASSERT_TRUE(Files::WriteAtomic(bin + "/notify-send", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " +
                                                             out + ".part && mv " + out + ".part " +
                                                             out + "\n"));
    std::filesystem::permissions(bin + "/notify-send", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    LocalNotifications::UseDesktop(true);
    LocalNotifications::ScheduleAfter(w.Reminder("Grab $(touch " + w.Path("ran") + ") now"), 0);
    EXPECT_EQ(LocalNotifications::DeliverDue(), 1);
    LocalNotifications::UseDesktop(false);
    setenv("PATH", path.c_str(), 1);
    std::optional<std::string> args;
    for (int i = 0; i < 200 && !(args = Files::Read(out)); ++i)
        usleep(10'000);
    ASSERT_TRUE(args);
    EXPECT_EQ(*args,
              "--app-name=Tarnwick\n--\nTarnwick\nGrab $(touch " + w.Path("ran") + ") now\n");
    EXPECT_FALSE(Files::Exists(w.Path("ran"))) << "no shell read the text";
}

TEST(LocalNotifications, AChannelIsReplacedByIdAndANotificationNeedsOne) {
    NotificationWorld w;
    LocalNotifications::RegisterChannel({"weekly", "Weekly rewards", "Reminders", 4});
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].name, "Weekly rewards");
    ScheduledNotification stray = w.Reminder("nowhere");
    stray.channel = "daily";
    EXPECT_EQ(LocalNotifications::ScheduleAfter(stray, 10), 0);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST(LocalNotifications, ADamagedFileNeitherStopsTheGameNorStaysDamaged) {
    NotificationWorld w;
    ASSERT_TRUE(Files::WriteAtomic(LocalNotifications::FilePath(), "{\"channels\": [ {\"id\": "));
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    EXPECT_TRUE(Debug::Contains("is damaged"));
    LocalNotifications::RegisterChannel({"weekly", "Weekly", "Reminders", 3});
    EXPECT_GT(LocalNotifications::ScheduleAfter(w.Reminder("again"), 5), 0);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

}  // namespace
