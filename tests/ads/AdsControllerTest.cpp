#include <gtest/gtest.h>

#include <optional>

#include "ads/AdsFixture.h"
#include "ads/AppOpenAdEnabler.h"
#include "platform/automation/Dump.h"
#include "platform/io/Files.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Analytics.h"
#include "platform/time/Clock.h"

using namespace tw;
using Calls = std::vector<std::string>;

namespace {

TEST(AdsControllerStart, LaunchCountGrowsToTwoAndStays) {
    TestWorld t;
    const int expected[] = {0, 1, 2, 2};
    for (int launch : expected) {
        World run;
        NewObject("AdsController")->AddComponent<AdsController>();
        EXPECT_EQ(PlayerPrefs::GetInt("NumberOfAppLaunches", -1), launch);
        PlayerPrefs::DeleteAll();  // as the first-run set-up does
        EXPECT_EQ(PlayerPrefs::GetInt("NumberOfAppLaunches", -1), launch) << "still counted";
    }
    EXPECT_NE(Files::Read(PlayerPrefs::FilePath())->find("NumberOfAppLaunches"), std::string::npos)
        << "the store is saved at once";
}

using Ads = AdsFixture;

TEST_F(Ads, LoadsEveryFullScreenFormatOnceStartedAndNoBannerAhead) {
    EXPECT_TRUE(ads->isAdInitialized);
    EXPECT_TRUE(ads->isFirstLoaded);
    EXPECT_TRUE(ads->IsInterstitialLoaded());
    EXPECT_TRUE(ads->IsRewardedAdLoaded());
    EXPECT_TRUE(ads->IsRewardedInterstitialLoaded());
    EXPECT_TRUE(ads->IsAdAvailable());
    EXPECT_FALSE(ads->bannerView) << "the banner waits for a screen to ask";
    EXPECT_EQ(ads->appId, "test-app");
    EXPECT_EQ(AdNetwork::ApplicationId(), "test-app");
}

// GameManager.ShowInterstitial, row by row, with what the close leads to.
TEST_F(Ads, FullScreenChoiceTable) {
    struct Row {
        bool whilePlaying, afterGameOver, rewardedInterstitialOn;
        bool interstitialLoaded, rewardedInterstitialLoaded;
        std::string shown;  // on screen after the request
        Calls calls;        // once the ad (if any) was watched and every route has run
    };
    const Row rows[] = {
        {true, false, false, true, true, "interstitial", {"ClearAdWatching gamemanager"}},
        {true, true, false, true, true, "interstitial", {"ClearAdWatching gamemanager"}},
        {true, false, false, false, true, "none", {}},  // in-match, none loaded: match goes on
        {true, false, true, true, true, "rewardedInterstitial", {"Add100Coin gamemanager"}},
        {false, true, false, true, true, "interstitial", {"GameOverPanelV1 gamemanager"}},
        {false, true, false, false, true, "none", {"LoadNextLevel levelLoader"}},
        {false,
         true,
         true,
         true,
         true,
         "rewardedInterstitial",
         {"Add100Coin gamemanager", "GameOverPanelV1 gamemanager"}},
        {false, false, false, true, true, "none", {}},
        {false, false, true, true, true, "none", {}},
        // A rewarded interstitial that has not arrived: the interstitial choice stands in.
        {true, false, true, true, false, "interstitial", {"ClearAdWatching gamemanager"}},
        {false, true, true, false, false, "none", {"LoadNextLevel levelLoader"}},
    };
    StartMatch();
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.whilePlaying << r.afterGameOver << r.rewardedInterstitialOn
                     << r.interstitialLoaded << r.rewardedInterstitialLoaded);
        ads->RequestAndLoadInterstitialAd();
        ads->RequestAndLoadRewardedInterstitialAd();
        Run(2);
        if (!r.interstitialLoaded)
            ads->DestroyInterstitialAd();
        if (!r.rewardedInterstitialLoaded)
            ads->rewardedInterstitialAd.reset();
        targets->calls.clear();
        gm->adsWhilePlaying = r.whilePlaying;
        gm->adsShownAfterGameOver = r.afterGameOver;
        RewardedInterstitials(r.rewardedInterstitialOn);
        gm->ShowInterstitial();
        Run(0.1);
        EXPECT_EQ(OnScreen(), r.shown);
        if (r.shown != "none")
            Finish();
        else
            Run(2);
        EXPECT_EQ(targets->calls, r.calls);
        if (r.shown == "interstitial" && r.whilePlaying) {
            EXPECT_TRUE(gm->adsWhilePlaying) << "an in-match interstitial leaves its flag set";
        }
        if (!r.rewardedInterstitialLoaded && r.rewardedInterstitialOn) {
            EXPECT_TRUE(ads->IsRewardedInterstitialLoaded()) << "a new one was asked for";
        }
    }
}

TEST_F(Ads, InterstitialCloseWaitsASecondThenReloadsAndRoutes) {
    StartMatch();
    gm->adsShownAfterGameOver = true;
    gm->ShowInterstitial();
    Run(0.1);
    ASSERT_EQ(OnScreen(), "interstitial");
    EXPECT_TRUE(ads->isShowingAd);
    AdNetwork::CloseShowing();
    Run(0.95);
    EXPECT_TRUE(targets->calls.empty());
    EXPECT_TRUE(gm->adsShownAfterGameOver);
    Run(0.1);
    EXPECT_EQ(targets->calls, Calls{"GameOverPanelV1 gamemanager"});
    EXPECT_FALSE(gm->adsShownAfterGameOver);
    EXPECT_FALSE(ads->IsInterstitialLoaded()) << "the new one is loading";
    Run(1);
    EXPECT_TRUE(ads->IsInterstitialLoaded());
}

// What each rewarded placement gets, watched to the end or closed before it.
TEST_F(Ads, RewardedRoutesPayOnlyWhatWasWatched) {
    struct Row {
        const char* name;
        bool match;
        int rewardedAdId;
        std::function<std::optional<AdPurpose>()> purpose;  // none: the match's own ad
        bool watched;
        Calls calls;
    };
    auto none = [] { return std::optional<AdPurpose>(); };
    const Row rows[] = {
        {"wheel watched",
         true,
         2,
         [] { return std::optional<AdPurpose>(ad::LuckyWheelAd{}); },
         true,
         {"RewardedLuckyWheel gamemanager"}},
        {"wheel closed early",
         true,
         2,
         [] { return std::optional<AdPurpose>(ad::LuckyWheelAd{}); },
         false,
         {"LuckyWheelNoClick gamemanager"}},
        {"try again watched",
         true,
         0,
         [] { return std::optional<AdPurpose>(ad::TryAgainReward{}); },
         true,
         {"TryAgainRewardEarned gamemanager"}},
        {"try again closed early",
         true,
         0,
         [] { return std::optional<AdPurpose>(ad::TryAgainReward{}); },
         false,
         {"OnTryAgainNoThanks gamemanager"}},
        {"fifty-fifty",
         true,
         5,
         none,
         true,
         {"AddLifelineUse 5 gamemanager", "ResumeGameAfterPause gamemanager"}},
        {"change question",
         true,
         6,
         none,
         true,
         {"AddLifelineUse 6 gamemanager", "ResumeGameAfterPause gamemanager"}},
        {"audience vote",
         true,
         7,
         none,
         true,
         {"AddLifelineUse 7 gamemanager", "ResumeGameAfterPause gamemanager"}},
        {"expert closed early", true, 8, none, false, {"ResumeGameAfterPause gamemanager"}},
        {"extra life watched", true, 1, none, true, {"IncreasePlayerHealth gamemanager"}},
        {"extra life closed early", true, 1, none, false, {"GameOverPanelV1 gamemanager"}},
        {"in-match ad watched", true, 4, none, true, {"ClearAdWatching gamemanager"}},
        {"in-match ad closed early", true, 4, none, false, {"ClearAdWatching gamemanager"}},
        {"no id", true, 0, none, true, {"GameOverPanelV1 gamemanager"}},
        {"level unlock watched",
         false,
         0,
         [] {
             return std::optional<AdPurpose>(
                 ad::LevelUnlockVideoAd{NewObject("Level7")->AddComponent<FakeMatch>()});
         },
         true,
         {"Buy Level7"}},
        {"level unlock closed early",
         false,
         0,
         [] {
             return std::optional<AdPurpose>(
                 ad::LevelUnlockVideoAd{NewObject("Level8")->AddComponent<FakeMatch>()});
         },
         false,
         {}},
        {"box finished",
         false,
         0,
         [] { return std::optional<AdPurpose>(ad::FinishNowReward{}); },
         true,
         {"AfterAds mbm"}},
        {"box closed early",
         false,
         0,
         [] { return std::optional<AdPurpose>(ad::FinishNowReward{}); },
         false,
         {}},
        {"box skip",
         false,
         0,
         [] { return std::optional<AdPurpose>(ad::SkipReward{}); },
         true,
         {"GiveSkipReward mbm"}},
        {"get coins",
         false,
         0,
         [] { return std::optional<AdPurpose>(ad::GetCoinsByWatchingAds{}); },
         true,
         {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Run(2);
        ASSERT_TRUE(ads->IsRewardedAdLoaded());
        if (auto* old = Find("gamemanager"))
            Destroy(old);
        Run(0.1);
        if (r.match)
            StartMatch(r.rewardedAdId);
        gm->adsWhilePlaying = r.match;
        const std::optional<AdPurpose> purpose = r.purpose();
        targets->calls.clear();
        if (purpose)
            gm->ShowRewarded(*purpose);
        else
            gm->ShowRewarded();
        Run(0.1);
        ASSERT_EQ(OnScreen(), "rewarded");
        if (r.watched)
            Finish();
        else
            CloseEarly();
        EXPECT_EQ(targets->calls, r.calls);
        EXPECT_EQ(ads->rewardEarned, r.watched);
        EXPECT_FALSE(ads->PendingPurpose() || ads->IsTryAgainRewardEarned())
            << "no purpose outlives its ad";
        if (r.rewardedAdId == 4 && r.watched) {
            EXPECT_FALSE(gm->adsWhilePlaying);
        }
    }
}

TEST_F(Ads, RewardIsPaidAfterItsDelays) {
    StartMatch(2);
    gm->ShowRewarded(ad::LuckyWheelAd{});
    Run(0.1);
    AdNetwork::FinishShowing();
    t.world.Tick();  // the reports reach the main thread
    Run(0.15);
    EXPECT_FALSE(ads->rewardEarned);
    Run(0.1);
    EXPECT_TRUE(ads->rewardEarned);
    Run(0.4);
    EXPECT_TRUE(targets->calls.empty()) << "paid 0.5 s after the reward";
    Run(0.1);
    EXPECT_EQ(targets->calls, (Calls{"RewardedLuckyWheel gamemanager"}));
    Run(2);
    EXPECT_EQ(targets->calls.size(), 1u) << "the close pays nothing more";
}

// A box ad closed early on the home screen must not turn a later ad into a box opening.
TEST_F(Ads, AnAdClosedEarlyLeavesNoPurposeForTheNextOne) {
    gm->ShowRewarded(ad::FinishNowReward{});
    Run(0.1);
    AdNetwork::CloseShowing();
    Run(0.5);
    gm->ShowRewarded(ad::GetCoinsByWatchingAds{});  // asked for before this one's route ran
    Run(2);
    EXPECT_FALSE(ads->PendingPurpose());
    EXPECT_TRUE(targets->calls.empty());
    gm->ShowRewarded(ad::LevelUnlockVideoAd{NewObject("Level3")->AddComponent<FakeMatch>()});
    Run(0.1);
    Finish();
    EXPECT_EQ(targets->calls, Calls{"Buy Level3"});
}

// Another placement asking for an ad while one is on screen gets none: the ad on screen pays
// its own purpose, and the next ad its own.
TEST_F(Ads, ARewardPaysOnlyThePurposeOfItsOwnAd) {
    auto* match = StartMatch();
    gm->ShowRewarded(ad::TryAgainReward{});
    Run(0.1);
    gm->ShowRewarded(ad::LevelUnlockVideoAd{NewObject("Level4")->AddComponent<FakeMatch>()});
    EXPECT_TRUE(ads->PurposePending<ad::TryAgainReward>());
    Finish();
    EXPECT_EQ(targets->calls, Calls{"TryAgainRewardEarned gamemanager"});
    EXPECT_FALSE(ads->PendingPurpose());
    targets->calls.clear();
    match->rewardedAdId = 5;
    Run(1);
    ASSERT_TRUE(ads->IsRewardedAdLoaded());
    gm->ShowRewarded();
    Run(0.1);
    Finish();
    EXPECT_EQ(targets->calls,
              (Calls{"AddLifelineUse 5 gamemanager", "ResumeGameAfterPause gamemanager"}));
}

TEST_F(Ads, ARewardedAdThatFailsToShowEndsLikeOneClosedEarly) {
    StartMatch();
    AdNetwork::FailNextShow();
    gm->ShowRewarded(ad::TryAgainReward{});
    Run(0.45);
    EXPECT_TRUE(Analytics::Sent().empty());
    Run(0.1);
    ASSERT_EQ(Analytics::Sent().size(), 1u);
    EXPECT_EQ(Analytics::Sent()[0].name, "Rewarded Ad failed to load");
    Run(0.6);
    EXPECT_EQ(targets->calls, Calls{"OnTryAgainNoThanks gamemanager"})
        << "the wrong answer counts instead of the match waiting for ever";
    EXPECT_FALSE(ads->PurposePending<ad::TryAgainReward>());
    Run(1.5);
    EXPECT_TRUE(ads->IsRewardedAdLoaded());
}

TEST_F(Ads, RewardedInterstitialPaysItsCoinsAtEveryDismissalAndReloads) {
    StartMatch();
    Analytics::Reset();
    RewardedInterstitials(true);
    gm->adsWhilePlaying = true;
    gm->ShowInterstitial();
    Run(0.1);
    ASSERT_EQ(OnScreen(), "rewardedInterstitial");
    AdNetwork::CloseShowing();
    t.world.Tick();
    EXPECT_FALSE(ads->rewardedInterstitialAd) << "cleared at the dismissal";
    Run(2);
    EXPECT_EQ(targets->calls, Calls{"Add100Coin gamemanager"});
    EXPECT_FALSE(gm->adsWhilePlaying);
    ASSERT_EQ(Analytics::Sent().size(), 1u);
    EXPECT_EQ(Analytics::Sent()[0].name, "Rewarded Interstitial viewed");
    Run(1);
    EXPECT_TRUE(ads->IsRewardedInterstitialLoaded());
}

TEST_F(Ads, ARewardedInterstitialThatFailsToShowFallsBackToTheInterstitial) {
    StartMatch();
    RewardedInterstitials(true);
    gm->adsShownAfterGameOver = true;
    AdNetwork::FailNextShow();
    gm->ShowInterstitial();
    Run(0.1);
    EXPECT_EQ(OnScreen(), "interstitial");
    Finish();
    EXPECT_EQ(targets->calls, Calls{"GameOverPanelV1 gamemanager"});
}

class AppOpen : public AdsFixture {
protected:
    void Launches(int n) { PlayerPrefs::SetInt("NumberOfAppLaunches", n); }
    void ReturnFromBackground() {
        t.world.SetApplicationPaused(true);
        t.world.SetApplicationPaused(false);
        Run(0.1);
    }
};

TEST_F(AppOpen, ShownOnReturnFromTheThirdLaunchOn) {
    struct Row {
        int launches;  // the stored count; -1: absent
        bool shown;
    };
    const Row rows[] = {{-1, false}, {0, false}, {1, false}, {2, true}};
    for (auto r : rows) {
        SCOPED_TRACE(r.launches);
        Run(2);
        if (r.launches < 0)
            PlayerPrefs::DeleteKey("NumberOfAppLaunches");
        else
            Launches(r.launches);
        ReturnFromBackground();
        EXPECT_EQ(OnScreen(), r.shown ? "appOpen" : "none");
        if (r.shown) {
            EXPECT_TRUE(ads->isShowingAd);
            CloseEarly();
            EXPECT_FALSE(ads->isShowingAd) << "cleared by the dismissal";
        }
    }
    Run(1);
    ReturnFromBackground();
    EXPECT_EQ(OnScreen(), "appOpen") << "a new one was loaded after the dismissal";
}

TEST_F(AppOpen, NotAfterAnotherFullScreenAdUntilAnEnablerStarts) {
    Launches(2);
    gm->ShowRewarded(ad::GetCoinsByWatchingAds{});
    Run(0.1);
    Finish();
    ReturnFromBackground();
    EXPECT_EQ(OnScreen(), "none");
    EXPECT_TRUE(Debug::Contains("add open ad is not available"));
    NewObject("Home")->AddComponent<AppOpenAdEnabler>();
    ReturnFromBackground();
    EXPECT_EQ(OnScreen(), "appOpen");
}

TEST_F(AppOpen, AnAdLoadedFourHoursAgoIsNeverShown) {
    Launches(2);
    auto clock = std::make_shared<ManualClock>(DateTime::UtcNow());
    struct Restore {
        std::shared_ptr<const Clock> previous;
        ~Restore() { Clock::Set(previous); }
    } restore{Clock::Set(clock)};
    Run(0.1);
    ads->RequestAndLoadAppOpenAd();
    ads->appOpenAd.reset();
    Run(1.5);
    ASSERT_TRUE(ads->IsAdAvailable());
    clock->Advance(TimeSpan::FromHours(4) - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(ads->IsAdAvailable());
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(ads->IsAdAvailable());
    ReturnFromBackground();
    EXPECT_EQ(OnScreen(), "none");
}

TEST_F(Ads, BannerRequestedAnewEachTimeAndItsHeightAnnounced) {
    std::vector<float> heights;
    AdsController::OnBannerAdLoaded.Connect(ads, [&](float h) { heights.push_back(h); });
    gm->ShowBanner();
    Run(0.5);
    gm->ShowBanner();  // the first one is dropped before it loads
    Run(1.1);
    EXPECT_EQ(heights, std::vector<float>{169});
    ASSERT_TRUE(ads->bannerView && ads->bannerView->IsVisible());
    gm->HideBannerAd();
    EXPECT_FALSE(ads->bannerView->IsVisible());
    gm->DestroyBanner();
    EXPECT_FALSE(ads->bannerView);
    AppSettings::Set("ads.fillRate", "0");
    gm->ShowBanner();
    Run(1.1);
    EXPECT_EQ(heights.size(), 1u) << "a failed banner announces nothing";
}

TEST_F(Ads, GameManagerFacadeWithoutTheControllerKnown) {
    gm->gac.reset();
    std::vector<float> heights;
    AdsController::OnBannerAdLoaded.Connect(ads, [&](float h) { heights.push_back(h); });
    gm->ShowBanner();
    gm->ShowRewarded();
    gm->ShowInterstitial();
    Run(2.5);
    EXPECT_EQ(OnScreen(), "none");
    EXPECT_TRUE(heights.empty());
    gm->gac = ads;
    Run(0.45);
    EXPECT_FALSE(ads->bannerView) << "retried once a second";
    Run(0.1);
    ASSERT_TRUE(ads->bannerView);
    Run(1);
    EXPECT_EQ(heights.size(), 1u);
}

TEST_F(Ads, ReturnMenuShowsTheEndOfMatchAdOrGoesOn) {
    gm->ShowBanner();
    Run(1.1);
    gm->ReturnMenu(false);
    EXPECT_FALSE(ads->bannerView);
    EXPECT_EQ(targets->calls, Calls{"LoadNextLevel levelLoader"});
    targets->calls.clear();
    gm->adsShownAfterGameOver = true;
    gm->ReturnMenu(true);
    Run(0.1);
    EXPECT_EQ(OnScreen(), "interstitial");
}

TEST_F(Ads, DumpShowsWhatIsLoadedShowingAndTheFlags) {
    gm->ShowRewarded(ad::TryAgainReward{});
    Run(0.1);
    std::string json = Dump::ToJson(t.world);
    for (const char* part :
         {"\"ads\":{\"initialized\":true", "\"rewarded\":false", "\"interstitial\":true",
          "\"showing\":\"rewarded\"", "\"isShowingAd\":true", "\"isTryAgainReward\":true"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
}

}  // namespace
