#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <thread>

#include "platform/automation/Script.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/BannerAd.h"
#include "platform/services/ads/FullScreenAd.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Controls.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

// What an ad object reported, in order, and whether any report ran on the main thread.
struct Reports {
    std::mutex m;
    std::vector<std::string> seen;
    bool onMain = false;
    std::thread::id main = std::this_thread::get_id();

    void Add(const std::string& s) {
        std::lock_guard lock(m);
        seen.push_back(s);
        onMain |= std::this_thread::get_id() == main;
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(m);
        return std::exchange(seen, {});
    }
    FullScreenAdEvents Events() {
        FullScreenAdEvents e;
        e.onLoaded = [this] { Add("loaded"); };
        e.onFailedToLoad = [this](AdError err) { Add("load failed: " + err.message); };
        e.onPresented = [this] { Add("presented"); };
        e.onImpression = [this] { Add("impression"); };
        e.onPaid = [this](AdValue v) { Add("paid " + v.currencyCode); };
        e.onRewardEarned = [this](AdReward) { Add("reward"); };
        e.onClosed = [this] { Add("closed"); };
        e.onFailedToShow = [this](AdError err) { Add("show failed: " + err.message); };
        return e;
    }
};

class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkTest() {
        AppSettings::Set("ads.initLatency", "0.5");
        AppSettings::Set("ads.loadLatency", "1");
        AppSettings::Set("ads.fillRate", "1");
        AppSettings::Set("ads.duration", "5");
        AdNetwork::Initialize("test-app", [this] { reports.Add("initialised"); });
    }
    void Run(double s) { t.world.RunFor(s); }

    TestWorld t;
    Reports reports;
};

TEST_F(AdNetworkTest, LoadsTakeTheirTimeAndFillAtTheSetRate) {
    FullScreenAd early(AdFormat::Interstitial, "unit", reports.Events());
    early.Load();  // while the SDK starts: answered after it has started
    Run(0.45);
    EXPECT_TRUE(reports.Take().empty());
    Run(0.1);
    EXPECT_EQ(reports.Take(), std::vector<std::string>{"initialised"});
    Run(0.9);
    EXPECT_FALSE(early.IsLoaded());
    Run(0.1);
    EXPECT_TRUE(early.IsLoaded());
    EXPECT_EQ(reports.Take(), std::vector<std::string>{"loaded"});

    struct Case {
        const char* fill;
        const char* unit;
        std::string report;
    };
    const Case cases[] = {
        {"1", "unit", "loaded"},
        {"0", "unit", "load failed: No fill."},
        {"1", "", "load failed: The ad unit id is empty."},
    };
    for (auto& c : cases) {
        AppSettings::Set("ads.fillRate", c.fill);
        FullScreenAd ad(AdFormat::Rewarded, c.unit, reports.Events());
        ad.Load();
        Run(1.1);
        EXPECT_EQ(reports.Take(), std::vector<std::string>{c.report}) << c.fill << c.unit;
        EXPECT_EQ(ad.IsLoaded(), c.report == "loaded");
    }
    AppSettings::Set("ads.fillRate", "0.5");
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        FullScreenAd ad(AdFormat::Interstitial, "unit", {});
        ad.Load();
        Run(1.02);
        filled += ad.IsLoaded();
    }
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

TEST(AdNetworkStart, LoadsBeforeInitialisationAreRefused) {
    TestWorld t;
    Reports reports;
    FullScreenAd ad(AdFormat::Interstitial, "unit", reports.Events());
    ad.Load();
    t.world.Tick();
    EXPECT_EQ(reports.Take(),
              std::vector<std::string>{"load failed: The ads SDK has not been initialised."});
}

// Every report of a show, in order, on the SDK's thread: a rewarded format pays only when
// watched to its end.
TEST_F(AdNetworkTest, ShowsReportInOrderOffTheMainThread) {
    struct Case {
        AdFormat format;
        bool watch;
        std::vector<std::string> reports;
    };
    const std::vector<std::string> opening = {"presented", "impression", "paid USD"};
    auto with = [&](std::vector<std::string> tail) {
        auto all = opening;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Case cases[] = {
        {AdFormat::Interstitial, true, with({"closed"})},
        {AdFormat::Rewarded, true, with({"reward", "closed"})},
        {AdFormat::Rewarded, false, with({"closed"})},
        {AdFormat::RewardedInterstitial, true, with({"reward", "closed"})},
        {AdFormat::RewardedInterstitial, false, with({"closed"})},
        {AdFormat::AppOpen, true, with({"closed"})},
    };
    Run(0.6);
    reports.Take();
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(AdFormatName(c.format)) + (c.watch ? " watched" : " closed"));
        FullScreenAd ad(c.format, "unit", reports.Events());
        ad.Load();
        Run(1.1);
        reports.Take();
        ad.Show();
        Run(c.watch ? 4.9 : 2);
        EXPECT_EQ(AdNetwork::Showing(), c.format);
        if (c.watch)
            Run(0.2);  // the countdown runs out
        ASSERT_TRUE(AdNetwork::CloseShowing());
        t.world.Tick();
        EXPECT_EQ(reports.Take(), c.reports);
        EXPECT_FALSE(AdNetwork::Showing());
    }
    EXPECT_FALSE(reports.onMain);
}

TEST_F(AdNetworkTest, ShowsThatCannotHappenFail) {
    Run(0.6);
    reports.Take();
    FullScreenAd a(AdFormat::Interstitial, "unit", reports.Events());
    FullScreenAd b(AdFormat::Rewarded, "unit", reports.Events());
    a.Show();
    t.world.Tick();
    EXPECT_EQ(reports.Take(),
              std::vector<std::string>{"show failed: The ad is not ready to be shown."});
    a.Load();
    b.Load();
    Run(1.1);
    reports.Take();
    a.Show();
    b.Show();
    t.world.Tick();
    EXPECT_EQ(reports.Take(), (std::vector<std::string>{"presented", "impression", "paid USD",
                                                        "show failed: Another ad is on screen."}));
    AdNetwork::FinishShowing();
    a.Show();
    t.world.Tick();
    EXPECT_EQ(reports.Take(),
              (std::vector<std::string>{"closed", "show failed: The ad has already been shown."}));
    AdNetwork::FailNextShow();
    b.Show();
    t.world.Tick();
    EXPECT_EQ(reports.Take(), std::vector<std::string>{"show failed: The ad could not be shown."});
    FullScreenAd c(AdFormat::Interstitial, "unit", reports.Events());
    c.Load();
    Run(1.1);
    AppSettings::Set("ads.showFailureRate", "1");
    c.Show();
    t.world.Tick();
    EXPECT_EQ(reports.Take(),
              (std::vector<std::string>{"loaded", "show failed: The ad could not be shown."}));
}

TEST_F(AdNetworkTest, TheFullScreenPanelCountsDownAndItsCloseControlWorks) {
    Run(0.6);
    auto* canvas = ui::MakeCanvas("Canvas");
    int gameTaps = 0;
    ui::MakeButton("Play", canvas, {0, 0}, {1000, 1800}, "Play", Color::White())
        ->onClick.Connect([&] { ++gameTaps; });
    FullScreenAd ad(AdFormat::Rewarded, "unit", reports.Events());
    ad.Load();
    Run(1.1);
    ad.Show();
    t.world.Tick();
    auto* panel = Find("AdCanvas/FullScreenAd");
    ASSERT_TRUE(panel);
    auto text = [&] { return panel->FindChild("Countdown")->GetComponent<Text>()->text; };
    EXPECT_EQ(text(), "Reward in 5");
    EXPECT_EQ(EventSystem::HitObject({540, 960}), panel) << "the game below takes no press";
    Run(4.1);
    EXPECT_EQ(text(), "Reward in 1");
    Run(1);
    EXPECT_EQ(text(), "Reward earned");
    EventSystem::Tap(Find("AdCanvas/FullScreenAd/Close"));
    Run(0.1);
    EXPECT_FALSE(Find("AdCanvas/FullScreenAd"));
    EXPECT_EQ(gameTaps, 0);
    auto seen = reports.Take();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2], "reward");
    EXPECT_EQ(seen.back(), "closed");
}

TEST_F(AdNetworkTest, BannerIsAStripAtTheBottomWithItsHeight) {
    Run(0.6);
    float height = 0;
    BannerAd banner("unit", 1080, {[&](float h) { height = h; }, {}});
    banner.Load();
    EXPECT_FALSE(Find("AdCanvas/Banner"));
    Run(1.1);
    EXPECT_EQ(height, 169);
    auto* strip = Find("AdCanvas/Banner");
    ASSERT_TRUE(strip);
    Rect r = Layout::WorldRect(strip);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.w, 1080);
    EXPECT_EQ(r.h, 169);
    banner.Hide();
    EXPECT_FALSE(Find("AdCanvas/Banner"));
    banner.Show();
    EXPECT_TRUE(Find("AdCanvas/Banner"));
    struct Case {
        int width, screenHeight;
        float height;
    };
    for (auto c : {Case{1080, 1920, 169}, Case{720, 1280, 113}, Case{1080, 1000, 150}})
        EXPECT_EQ(BannerAd::AdaptiveHeight(c.width, c.screenHeight), c.height);
}

TEST_F(AdNetworkTest, ScriptCommandsActOnTheAdOnScreen) {
    AdNetwork::RegisterScriptCommands();
    ScriptRunner runner(t.world);
    FullScreenAd ad(AdFormat::Rewarded, "unit", reports.Events());
    ad.Load();
    std::istringstream script(R"(ad expect none
ad wait-loaded rewarded 3
ad fill 0.25
)");
    std::ostringstream err;
    ASSERT_EQ(runner.RunFile(script, err), 0) << err.str();
    EXPECT_EQ(AppSettings::Get("ads.fillRate"), "0.25");
    ad.Show();
    EXPECT_TRUE(runner.Execute("ad expect rewarded").ok);
    EXPECT_TRUE(runner.Execute("ad finish").ok);
    EXPECT_EQ(reports.Take().back(), "closed");

    struct Case {
        std::string line, message;
    };
    const Case cases[] = {
        {"ad close", "no full-screen ad is showing"},
        {"ad finish", "no full-screen ad is showing"},
        {"ad expect rewarded", "expected ad rewarded on screen, actual none"},
        {"ad expect video", "unknown ad format video"},
        {"ad wait-loaded video", "unknown ad format video"},
        {"ad wait-loaded interstitial 0.5", "no interstitial ad loaded after 0.5 s"},
        {"ad fill 2", "the fill rate is a number from 0 to 1, got 2"},
    };
    for (auto& c : cases) {
        auto r = runner.Execute(c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_EQ(r.message, c.message) << c.line;
    }
    EXPECT_FALSE(runner.Execute("ad").ok);
}

}  // namespace
