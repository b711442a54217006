// Also built alone with ThreadSanitizer (the "tsan" preset, run by scripts/test.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "ads/AdsFixture.h"
#include "ads/AppOpenAdEnabler.h"
#include "platform/io/AppSettings.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/ads/FullScreenAd.h"

using namespace tw;

namespace {

using AdsThreads = AdsFixture;

// The SDK reports on its own thread while yet another thread keeps posting work to the main
// thread; every reaction of the controller (routes, payments, scene lookups, the banner
// event) runs on the main thread.
TEST_F(AdsThreads, EveryReactionToAnSdkReportRunsOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();

    std::atomic<int> sdkReports{0}, sdkReportsOnMain{0};
    FullScreenAdEvents probe;
    probe.onLoaded = [&] {
        ++sdkReports;
        sdkReportsOnMain += std::this_thread::get_id() == mainThread;
    };

    std::atomic<bool> stop{false};
    std::atomic<int> posted{0}, ran{0}, ranOffMain{0};
    std::thread poster([&] {
        while (!stop && posted < 5000) {
            ++posted;
            t.world.Post([&] {
                ++ran;
                ranOffMain += std::this_thread::get_id() != mainThread;
            });
            std::this_thread::yield();
        }
    });

    std::vector<std::thread::id> bannerReactions;
    AdsController::OnBannerAdLoaded.Connect(
        ads, [&](float) { bannerReactions.push_back(std::this_thread::get_id()); });
    PlayerPrefs::SetInt("NumberOfAppLaunches", 2);
    auto* match = StartMatch();
    for (int round = 0; round < 4; ++round) {
        FullScreenAd spy(AdFormat::Interstitial, "unit", probe);
        spy.Load();
        gm->ShowBanner();
        Run(1.1);

        match->rewardedAdId = 5 + round;  // a lifeline ad watched
        gm->ShowRewarded();
        Run(0.1);
        Finish();

        match->rewardedAdId = 2;  // the wheel closed early
        gm->ShowRewarded(ad::LuckyWheelAd{});
        Run(0.1);
        CloseEarly();

        AdNetwork::FailNextShow();  // a second chance that fails to show
        gm->ShowRewarded(ad::TryAgainReward{});
        Run(2);

        gm->adsWhilePlaying = true;  // the in-match interstitial
        gm->ShowInterstitial();
        Run(0.1);
        Finish();

        gm->adsWhilePlaying = false;  // the end-of-match rewarded interstitial
        gm->adsShownAfterGameOver = true;
        RewardedInterstitials(true);
        gm->ShowInterstitial();
        Run(0.1);
        Finish();
        RewardedInterstitials(false);

        NewObject("Home")->AddComponent<AppOpenAdEnabler>();  // and an app-open ad
        t.world.SetApplicationPaused(true);
        t.world.SetApplicationPaused(false);
        Run(0.1);
        CloseEarly();
    }
    stop = true;
    poster.join();
    Run(0.1);

    EXPECT_EQ(sdkReports, 4);
    EXPECT_EQ(sdkReportsOnMain, 0) << "the SDK reports off the main thread";
    EXPECT_EQ(ran.load(), posted.load());
    EXPECT_EQ(ranOffMain, 0);
    EXPECT_EQ(bannerReactions.size(), 4u);
    for (auto id : bannerReactions)
        EXPECT_EQ(id, mainThread);
    ASSERT_GE(targets->calls.size(), 4u * 6);
    for (size_t i = 0; i < targets->calls.size(); ++i)
        EXPECT_EQ(targets->threads[i], mainThread) << targets->calls[i];
    EXPECT_EQ(
        std::count(targets->calls.begin(), targets->calls.end(), "OnTryAgainNoThanks gamemanager"),
        4);
}

// The start-up screen's world ends with the controller's first report still waiting in the
// SDK, and the next world's frame hands it to the SDK's thread: the report is dropped, and
// touches neither the world that ended nor the one that runs.
TEST(AdsAcrossWorlds, AReportForAWorldThatHasEndedIsDropped) {
    TestWorld next;
    AppSettings::Set("ads.initLatency", "0");
    AppSettings::Set("ads.applicationId", "test-app");
    auto ended = std::make_unique<World>();
    auto* controller = NewObject("AdsController")->AddComponent<AdsController>();
    ended->Tick();  // started: the SDK holds its report of the start
    ASSERT_FALSE(AdNetwork::IsInitialized());
    ASSERT_FALSE(controller->isAdInitialized);
    ended.reset();

    AdNetwork::Initialize("test-app", nullptr);  // the network's driver in this world
    next.world.RunFor(0.1);

    EXPECT_TRUE(AdNetwork::IsInitialized()) << "the report was never handed on";
    EXPECT_FALSE(AdsController::Instance);
}

}  // namespace
