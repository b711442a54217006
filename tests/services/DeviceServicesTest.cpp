// The home screen's contacts with the device: the no-network notice of the leaderboard tab,
// the analytics of the tabs, the weekly reminder and the in-app update check at start-up.
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/services/Analytics.h"
#include "platform/services/Notifications.h"
#include "platform/services/StoreReview.h"
#include "platform/services/StoreUpdate.h"
#include "platform/time/DateTime.h"
#include "scenes/HomeWorld.h"
#include "services/AnalyticsEventSender.h"
#include "services/InAppReviewManager.h"
#include "services/InternetHandler.h"
#include "support/RunGame.h"

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

// Leaving props out means "with no properties", not "with whatever properties": Sent("ViewOpen")
// does not count a ViewOpen that carries a name.
int Sent(const std::string& name, const Props& props = {}) {
    int n = 0;
    for (const auto& e : tw::Analytics::Sent())
        n += e.service == "events" && e.name == name && e.properties == props;
    return n;
}

// The reminder and update logs are shared by the whole process, so they are cleared for each
// world. Launching is left to the test, which can first set the network or the store's answer that
// start-up will read.
struct DeviceWorld : HomeWorld {
    DeviceWorld() {
        tw::LocalNotifications::Reset();
        tw::StoreUpdate::Reset();
        StoreProfile();
    }
};

constexpr const char* kLeaderboardTab = "Canvas/TabBar/LeaderboardScreen";
constexpr const char* kNotice = "PopupCanvas/NoInternetPanel";

// The first half measures how long the notice stays up by itself; the second half closes it by
// hand and shows it again while the first hide would still be due.
TEST(InternetHandler, OfflineTheLeaderboardTabShowsTheNoticeForHalfASecond) {
    DeviceWorld w;
    tw::Network::ForceReachable(false);
    ASSERT_TRUE(w.Launch());
    EXPECT_FALSE(w.Active(kNotice));
    Tap(w, kLeaderboardTab);
    ASSERT_TRUE(w.Active(kNotice));
    EXPECT_EQ(w.Object("PopupCanvas/NoInternetPanel/Text")->GetComponent<tw::Text>()->text,
              "No Internet Connection!");
    // The two checks stand on either side of the half second: still showing after 0.45 s, gone
    // after 0.55 s.
    w.world.RunFor(0.45);
    EXPECT_TRUE(w.Active(kNotice));
    w.world.RunFor(0.1);
    EXPECT_FALSE(w.Active(kNotice));

    // Closed by hand, the notice goes at once, and the hide of that showing does not cut the
    // next one short.
    Tap(w, "Canvas/TabBar/GoBack_Home");
    w.world.RunFor(0.5);
    Tap(w, kLeaderboardTab);
    Tap(w, "PopupCanvas/NoInternetPanel/Close");
    EXPECT_FALSE(w.Active(kNotice));
    // The notice is shown again about 0.3 s after the showing that was closed by hand. The check
    // 0.3 s later falls at about 0.6 s, past the half second of the closed showing but well within
    // that of the new one. A hide left over from the first would have taken it down by then.
    w.world.RunFor(0.3);
    InternetHandler::Instance->DisplayMessage();
    w.world.RunFor(0.3);
    EXPECT_TRUE(w.Active(kNotice)) << "shown 0.3 s ago";
}

TEST(InternetHandler, OnlineTheLeaderboardOpensWithoutTheNotice) {
    DeviceWorld w;
    tw::Network::ForceReachable(true);
    ASSERT_TRUE(w.Launch());
    Tap(w, kLeaderboardTab);
    w.world.RunFor(0.5);
    // The panel check that follows matters as well: without it, a tap that did nothing would pass
    // for a missing notice.
    EXPECT_FALSE(w.Active(kNotice));
    EXPECT_TRUE(w.Active("Canvas/LeaderboardPanel"));
}

// The first handler must stay the shared instance, and the newcomer must take its whole object
// with it, not just its component.
TEST(InternetHandler, ASecondHandlerOnTheScreenDestroysItsObject) {
    DeviceWorld w;
    ASSERT_TRUE(w.Launch());
    InternetHandler* first = InternetHandler::Instance.get();
    ASSERT_NE(first, nullptr);
    tw::GameObject* second = tw::NewObject("InternetHandler2");
    second->AddComponent<InternetHandler>();
    // The check waits a frame, so the second handler has had its start and its object's removal
    // has gone through.
    w.Frames(1);
    EXPECT_EQ(InternetHandler::Instance.get(), first);
    EXPECT_EQ(w.Object("InternetHandler2"), nullptr);
}

TEST(AnalyticsEventSender, OpeningATabOrTheSettingsSendsItsView) {
    DeviceWorld w;
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(Sent("ViewOpen, HomePage"), 1) << "one name, comma and all";
    // Zero before the tap means that the 1 after it comes from opening the tab and not from the
    // launch.
    EXPECT_EQ(Sent("ViewOpen", {{"name", "ProfileScreen"}}), 0);
    Tap(w, "Canvas/TabBar/ProfileScreen");
    w.world.RunFor(0.5);
    EXPECT_EQ(Sent("ViewOpen", {{"name", "ProfileScreen"}}), 1);
    Tap(w, kLeaderboardTab);
    w.world.RunFor(0.5);
    EXPECT_EQ(Sent("ViewOpen", {{"name", "LeaderboardScreen"}}), 1);
    Tap(w, "Canvas/TabBar/GoBack_Home");
    w.world.RunFor(0.5);
    Tap(w, "Canvas/TopBar/SettingsButton");
    EXPECT_EQ(Sent("ViewOpen", {{"name", "Settings"}}), 1);
}

TEST(AnalyticsEventSender, SplitsItsTextAtTheComma) {
    TestWorld t;
    tw::NewObject("GameManager")->AddComponent<GameManager>();
    auto* sender = tw::NewObject("Sender")->AddComponent<AnalyticsEventSender>();
    // The key of the property depends on the event: LevelPlayed files its text under LevelName,
    // the others here under name. Text after a second comma is dropped, an empty type gives no
    // properties, and a space after the comma is kept, so " HomePage" differs from "HomePage".
    struct Case {
        const char* text;
        const char* name;  // nothing sent when empty
        Props props;
    } const cases[] = {
        {"ViewOpen,Shop", "ViewOpen", {{"name", "Shop"}}},
        {"ButtonClicked,PlayAgain,extra", "ButtonClicked", {{"name", "PlayAgain"}}},
        {"LevelPlayed,Paris", "LevelPlayed", {{"LevelName", "Paris"}}},
        {"Rematch Accepted,", "Rematch Accepted", {}},
        {"ViewOpen, HomePage", "ViewOpen", {{"name", " HomePage"}}},
        {"NoComma", "", {}},
    };
    for (const Case& c : cases) {
        tw::Analytics::Reset();
        sender->SendEvent(c.text);
        // Text without a comma sends nothing and logs a message instead, so there is no event to
        // compare.
        if (!*c.name) {
            EXPECT_TRUE(tw::Analytics::Sent().empty()) << c.text;
            EXPECT_TRUE(tw::Debug::Contains("has no type after a comma"));
            continue;
        }
        ASSERT_EQ(tw::Analytics::Sent().size(), 1u) << c.text;
        EXPECT_EQ(tw::Analytics::Sent().front().name, c.name) << c.text;
        EXPECT_EQ(tw::Analytics::Sent().front().properties, c.props) << c.text;
    }

    // Sent each time the object is enabled, unless told not to.
    tw::Analytics::Reset();
    tw::GameObject* panel = tw::NewObject("Panel");
    // Switched off before the component is added, so that adding it sends nothing and eventType is
    // in place before the first enabling.
    panel->SetActive(false);
    auto* onPanel = panel->AddComponent<AnalyticsEventSender>();
    onPanel->eventType = "ViewOpen,Panel";
    t.world.Tick();
    for (int i = 0; i < 2; ++i) {
        panel->SetActive(true);
        panel->SetActive(false);
    }
    // The two enablings above account for both expected events; the third, with onEnabled off,
    // must leave the count at 2.
    onPanel->onEnabled = false;
    panel->SetActive(true);
    EXPECT_EQ(Sent("ViewOpen", {{"name", "Panel"}}), 2);
}

// The launch is the first opening and the loop adds the second and third. Reminders pile up to
// three, one for each opening, while the channel they share stays a single one.
TEST(NotificationManager, EveryOpeningOfTheHomeScreenSchedulesOneMoreWeeklyReminder) {
    DeviceWorld w;
    ASSERT_TRUE(w.Launch());
    for (int opening = 2; opening <= 3; ++opening) {
        tw::SceneManager::LoadScene("MainPage");
        w.Frames(3);
        ASSERT_EQ(w.world.ActiveScene().name, "MainPage");
    }
    const auto channels = tw::LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "channel_id");
    EXPECT_EQ(channels[0].name, "channel_name");
    EXPECT_EQ(channels[0].description, "Notification");
    const auto scheduled = tw::LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    // A tick is 100 nanoseconds, so a week is 604,800 s times 10,000,000, or 6,048,000,000,000
    // ticks.
    const int64_t week = 604800LL * 10'000'000;
    // Read after all the openings, so the time left is slightly under a week; the tolerance of 60
    // seconds covers the run of the test.
    const int64_t now = tw::DateTime::UtcNow().Ticks();
    for (const auto& n : scheduled) {
        EXPECT_EQ(n.channel, "channel_id");
        EXPECT_EQ(n.title, "Tarnwick");
        EXPECT_EQ(n.text, "Grab your weekly reward x500 coins.");
        EXPECT_EQ(n.smallIcon, "small_icon");
        EXPECT_EQ(n.largeIcon, "large_icon");
        EXPECT_NEAR(static_cast<double>(n.fireTicks - now), static_cast<double>(week),
                    60.0 * 10'000'000);
    }
    EXPECT_TRUE(tw::LocalNotifications::Shown().empty());
}

TEST(CheckAppUpdate, AnOfferedUpdateIsStartedImmediatelyAndItsFailureLogged) {
    for (bool available : {false, true}) {
        DeviceWorld w;
        // Set before the launch, because the check runs at start-up and would otherwise have read
        // its answer already.
        tw::AppSettings::Set("store.updateAvailable", available ? "1" : "0");
        ASSERT_TRUE(w.Launch());
        const std::vector<std::string> expected =
            available ? std::vector<std::string>{"info: available", "start immediate"}
                      : std::vector<std::string>{"info: not available"};
        EXPECT_EQ(tw::StoreUpdate::Log(), expected);
        // The failure message is expected exactly when an update was started; with none offered it
        // must be absent. The spelling has to match the logged text.
        EXPECT_EQ(tw::Debug::Contains("error occured"), available);
    }
}

// The first request is made before any frame has run. It leaves no trace even after 0.1 s, so it
// is not kept for later: the second request accounts for the one "request" and "launch" pair in
// the log.
TEST(InAppReviewManager, AskedBeforeItsFirstFrameItWaitsForItsClient) {
    TestWorld t;
    tw::StoreReview::Reset();
    auto* review = tw::NewObject("inAppAndroid")->AddComponent<InAppReviewManager>();
    review->RateApp();
    t.world.RunFor(0.1);
    EXPECT_TRUE(tw::StoreReview::Log().empty());
    review->RateApp();
    t.world.RunFor(0.1);
    EXPECT_EQ(tw::StoreReview::Log(), (std::vector<std::string>{"request", "launch"}));
    // The review information is used up by the launch, so another request has to fetch its own.
    EXPECT_EQ(review->playReviewInfo, nullptr);
}

// Runs the game itself for four seconds in this world's data folder and reads the state it dumps
// on the way out.
TEST(NotificationManager, TheDumpOfARunListsWhatIsScheduled) {
    TestWorld w;
    test::Run run = test::RunGame("--headless --seconds 4 --data-dir " + w.dataDir + " --dump " +
                                  w.Path("dump.json"));
    ASSERT_EQ(run.status, 0) << run.out;
    // A missing dump becomes empty text, which the search for the notifications key then reports
    // as a failure.
    const std::string dump = tw::Files::Read(w.Path("dump.json")).value_or("");
    const size_t at = dump.find("\"notifications\":");
    ASSERT_NE(at, std::string::npos) << dump.substr(0, 400);
    // Searching from the notifications key onwards keeps the same text earlier in the dump from
    // satisfying the check.
    EXPECT_NE(dump.find("\"text\":\"Grab your weekly reward x500 coins.\"", at), std::string::npos);
    EXPECT_NE(dump.find("\"channel_name\"", at), std::string::npos);
}

}  // namespace
