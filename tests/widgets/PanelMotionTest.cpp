#include <gtest/gtest.h>

#include "home/UiGroupFader.h"
#include "platform/ui/Builder.h"
#include "support/TestWorld.h"
#include "widgets/Fader.h"
#include "widgets/FaderStart.h"
#include "widgets/Popper.h"
#include "widgets/ScreenPop.h"
#include "widgets/UIScaler.h"

namespace {

// Pop-ups and screens on one canvas, as a home screen holds them.
struct Panels {
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");

    tw::CanvasGroup* Group(const std::string& name, bool active = true) {
        tw::GameObject* obj = tw::ui::MakeFill(name, canvas);
        auto* group = obj->AddComponent<tw::CanvasGroup>();
        obj->SetActive(active);
        return group;
    }
    // An inactive sliding panel with a dimming, in its closed place.
    Popper* Slide(const std::string& name) {
        tw::CanvasGroup* dim = Group(name + "Dim", false);
        tw::GameObject* obj = tw::ui::MakeRect(name, canvas, {-1344, 0}, {800, 800});
        obj->SetActive(false);
        auto* slide = obj->AddComponent<Popper>();
        slide->semi_fader = dim;
        return slide;
    }
    void Run(double s) { t.world.RunFor(s); }
};

TEST(Popper, SlidesToTheCentreWithItsDimmingAndAwayToEachSide) {
    Panels p;
    Popper* slide = p.Slide("Window");
    tw::GameObject* obj = slide->gameObject();
    tw::GameObject* dim = slide->semi_fader->gameObject();
    obj->SetActive(true);
    p.Run(0.35);
    EXPECT_EQ(obj->transform.anchoredPosition, (tw::Vec3{0, 0, 0}));
    EXPECT_TRUE(dim->activeSelf());
    EXPECT_FLOAT_EQ(slide->semi_fader->alpha, 0.5f);

    struct {
        void (Popper::*leave)();
        tw::Vec3 to;
    } const exits[] = {{&Popper::Close, {-7 * Popper::kWorldUnit, 0, 0}},
                       {&Popper::SlideDown, {0, -1920, 0}},
                       {&Popper::SlideUp, {0, 1920, 0}}};
    for (const auto& exit : exits) {
        obj->SetActive(true);
        p.Run(0.35);
        (slide->*exit.leave)();
        EXPECT_TRUE(obj->activeSelf()) << "it slides before it hides";
        p.Run(0.35);
        EXPECT_FALSE(obj->activeSelf());
        EXPECT_FALSE(dim->activeSelf()) << "a clear dimming must not catch presses";
        EXPECT_EQ(obj->transform.anchoredPosition, exit.to);
    }
}

TEST(ScreenPop, GrowsFromHalfSizeAndShrinksAway) {
    Panels p;
    tw::CanvasGroup* dim = p.Group("Dim", false);
    tw::CanvasGroup* panel = p.Group("Panel", false);
    auto* pop = panel->gameObject()->AddComponent<ScreenPop>();
    pop->semi_fader = dim;
    pop->this_obj = panel;
    panel->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(panel->gameObject()->transform.localScale.x, 0.5f);
    EXPECT_TRUE(dim->gameObject()->activeSelf());
    p.Run(0.2);
    EXPECT_FLOAT_EQ(panel->gameObject()->transform.localScale.x, 1);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    EXPECT_FLOAT_EQ(dim->alpha, 1);
    pop->Close();
    p.Run(0.2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(dim->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->gameObject()->transform.localScale.x, 0.5f);
}

TEST(UiGroupFader, FadesTheCurrentScreensOutThenSwitchesAndFadesTheNextIn) {
    Panels p;
    tw::CanvasGroup* home = p.Group("Home");
    tw::CanvasGroup* profile = p.Group("Profile", false);
    tw::GameObject* badge = tw::ui::MakeRect("Badge", p.canvas, {}, {10, 10});
    tw::GameObject* tab = tw::NewObject("SomeSwitch", p.canvas);
    auto* fader = tab->AddComponent<UiGroupFader>();
    fader->currentCanvas = {home};
    fader->nextCanvas = {profile};
    fader->active_inactive = {{badge, false}};
    fader->OnLoad();
    p.Run(0.1);
    EXPECT_TRUE(home->gameObject()->activeSelf());
    EXPECT_FALSE(profile->gameObject()->activeSelf());
    p.Run(0.15);
    EXPECT_FALSE(home->gameObject()->activeSelf());
    EXPECT_TRUE(profile->gameObject()->activeSelf());
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_LT(profile->alpha, 1);
    p.Run(0.25);
    EXPECT_FLOAT_EQ(profile->alpha, 1);
}

TEST(Fader, DarkensSwitchesTheObjectsAndClears) {
    Panels p;
    tw::CanvasGroup* overlay = p.Group("Overlay");
    tw::GameObject* a = tw::ui::MakeRect("A", p.canvas, {}, {10, 10});
    tw::GameObject* b = tw::ui::MakeRect("B", p.canvas, {}, {10, 10});
    b->SetActive(false);
    auto* fade = overlay->gameObject()->AddComponent<Fader>();
    fade->fader = overlay;
    fade->fadeTime = 0.5f;
    fade->currentCanvas = {a};
    fade->nextCanvas = {b};
    fade->OnLoad();
    EXPECT_FLOAT_EQ(overlay->alpha, 0);
    EXPECT_TRUE(overlay->blocksRaycasts) << "no presses while the screen changes";
    p.Run(0.55);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    p.Run(0.55);
    EXPECT_FLOAT_EQ(overlay->alpha, 0);
    EXPECT_FALSE(overlay->blocksRaycasts);
}

TEST(FaderStart, ClearsItsOverlayWhenTheScreenStarts) {
    Panels p;
    tw::CanvasGroup* overlay = p.Group("Overlay");
    auto* start = overlay->gameObject()->AddComponent<FaderStart>();
    start->fader = overlay;
    start->fadeTime = 0.4f;
    p.Run(1.0 / 60);
    EXPECT_GT(overlay->alpha, 0.9f);
    p.Run(0.45);
    EXPECT_FLOAT_EQ(overlay->alpha, 0);
}

TEST(UIScaler, SmallerScreensWorkAtTheDesignSizeLargerOnesAtTheirOwn) {
    struct {
        int w, h;
        tw::Vec2 working;
    } const cases[] = {{720, 1280, {1080, 1920}},
                       {1440, 2560, {1440, 2560}},
                       {1080, 1800, {1080, 1920}},
                       {1080, 1920, {1080, 1920}},
                       {2000, 1900, {1080, 1920}}};
    for (const auto& c : cases) {
        Panels p;
        p.canvas->tag = "MainCanvas";
        p.t.world.screenWidth = c.w;
        p.t.world.screenHeight = c.h;
        auto* scaler = p.canvas->AddComponent<UIScaler>();
        p.Run(1.0 / 60);
        EXPECT_EQ(scaler->resolution, c.working) << c.w << " x " << c.h;
        EXPECT_EQ(p.canvas->GetComponent<tw::CanvasScaler>()->referenceResolution, c.working);
    }
}

}  // namespace
