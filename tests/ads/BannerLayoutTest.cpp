/*
 * Checks two screen components against the running ads controller: one shows and hides the home
 * banner, the other replaces the loaded interstitial and counts answers.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/AdsViewerInGameScene.h"
#include "ads/MainPageBannerIntegrator.h"
#include "platform/ui/Builder.h"

using namespace tw;

namespace {

using AdScreens = AdsFixture;

TEST_F(AdScreens, HomeBannerShownAndHidden) {
    auto* home = NewObject("HomeAds")->AddComponent<MainPageBannerIntegrator>();
    // The fixture's loads take 1 second, so the banner has arrived by 1.2.
    Run(1.2);
    ASSERT_TRUE(ads->bannerView && ads->bannerView->IsVisible());
    home->HideBanner();
    EXPECT_FALSE(ads->bannerView->IsVisible());
}

TEST_F(AdScreens, GameScreenCompanionAsksForAFreshInterstitialAndCountsAnswers) {
    ASSERT_TRUE(ads->IsInterstitialLoaded());
    auto* viewer = NewObject("AdsViewer")->AddComponent<AdsViewerInGameScene>();
    // Shorter than the 1 second load, so the replacement is still pending here.
    Run(0.1);
    EXPECT_FALSE(ads->IsInterstitialLoaded()) << "replaced by a new request";
    targets->answers.Invoke(true);
    targets->answers.Invoke(false);
    EXPECT_EQ(viewer->answersGiven, 2);
    Run(1);
    EXPECT_TRUE(ads->IsInterstitialLoaded());
}

}  // namespace
