#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/AdsViewerInGameScene.h"
#include "ads/BannerAdDisabler.h"
#include "ads/BannerAdRectShifter.h"
#include "ads/BannerAdUiHandler.h"
#include "ads/MainPageBannerIntegrator.h"
#include "platform/ui/Builder.h"

using namespace tw;

namespace {

using AdScreens = AdsFixture;

// Two banners load on one screen: each shifter moves its elements once, by its factor.
TEST_F(AdScreens, LayoutShiftersMoveTheirElementsOnceForTheFirstBanner) {
    auto* canvas = ui::MakeCanvas("Canvas");
    auto* panel = ui::MakeFill("Panel", canvas);  // stretched: bottom offset 0, top offset 0
    auto* button = ui::MakeRect("Play", canvas, {0, -700}, {400, 150});
    auto* rect = NewObject("Shifters")->AddComponent<BannerAdRectShifter>();
    rect->elements = {{panel, 0.5f}};
    auto* ui = NewObject("Handler")->AddComponent<BannerAdUiHandler>();
    ui->uiShifters = {{button, 2.f}};
    Run(0.1);
    gm->ShowBanner();
    Run(1.1);
    gm->ShowBanner();
    Run(1.1);
    EXPECT_TRUE(rect->isPositionShifted);
    EXPECT_TRUE(ui->isPositionShifted);
    EXPECT_EQ(panel->transform.offsetMin(), (Vec2{0, 84.5f}));
    EXPECT_EQ(panel->transform.offsetMax(), (Vec2{0, 0})) << "the top edge stays";
    EXPECT_FLOAT_EQ(button->transform.anchoredPosition.y, -700 + 2 * 169.f);
}

TEST_F(AdScreens, ADestroyedHandlerListensNoMore) {
    auto* button = ui::MakeRect("Play", ui::MakeCanvas("Canvas"), {0, 0}, {400, 150});
    auto* ui = NewObject("Handler")->AddComponent<BannerAdUiHandler>();
    ui->uiShifters = {{button, 1.f}};
    Run(0.1);
    Destroy(ui->gameObject());
    Run(0.1);
    gm->ShowBanner();
    Run(1.1);
    EXPECT_EQ(button->transform.anchoredPosition.y, 0);
    EXPECT_EQ(AdsController::OnBannerAdLoaded.Count(), 0u);
}

TEST_F(AdScreens, HomeBannerShownAndAScreenWithADisablerDropsIt) {
    auto* home = NewObject("HomeAds")->AddComponent<MainPageBannerIntegrator>();
    Run(1.2);
    ASSERT_TRUE(ads->bannerView && ads->bannerView->IsVisible());
    home->HideBanner();
    EXPECT_FALSE(ads->bannerView->IsVisible());
    NewObject("NoBanner")->AddComponent<BannerAdDisabler>();
    Run(2.4);
    EXPECT_TRUE(ads->bannerView);
    Run(0.2);
    EXPECT_FALSE(ads->bannerView);
}

TEST_F(AdScreens, GameScreenCompanionAsksForAFreshInterstitialAndCountsAnswers) {
    ASSERT_TRUE(ads->IsInterstitialLoaded());
    auto* viewer = NewObject("AdsViewer")->AddComponent<AdsViewerInGameScene>();
    Run(0.1);
    EXPECT_FALSE(ads->IsInterstitialLoaded()) << "replaced by a new request";
    targets->answers.Invoke(true);
    targets->answers.Invoke(false);
    EXPECT_EQ(viewer->answersGiven, 2);
    Run(1);
    EXPECT_TRUE(ads->IsInterstitialLoaded());
}

}  // namespace
