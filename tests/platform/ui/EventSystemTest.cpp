#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Tween.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

using namespace tw;

namespace {

class Ui : public ::testing::Test {
protected:
    Ui() {
        EventSystem::Install(world);
        canvas = NewObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    Button* MakeButton(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
        auto* obj = NewObject(name, parent ? parent : canvas);
        obj->transform.anchoredPosition = {pos.x, pos.y, 0};
        obj->transform.sizeDelta = {300, 120};
        obj->AddComponent<Image>();
        auto* b = obj->AddComponent<Button>();
        b->onClick.Connect([this, name] { clicks.push_back(name); });
        return b;
    }
    World world;
    GameObject* canvas;
    std::vector<std::string> clicks;
};

TEST_F(Ui, APressReachesTheControlUnderThePointerOnly) {
    auto* ok = MakeButton("ok", {0, 0});
    MakeButton("other", {0, 400});
    EventSystem::Tap(ok->gameObject());
    world.Tick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(Layout::WorldRect(ok->gameObject()).Center().x, 540);
}

TEST_F(Ui, HiddenCoveredOrSwitchedOffControlsDoNotReact) {
    auto* b = MakeButton("b", {0, 0});
    auto* cover = NewObject("cover", canvas);
    cover->transform.Stretch();
    cover->AddComponent<Image>();
    EventSystem::Tap(b->gameObject());
    world.Tick();
    EXPECT_TRUE(clicks.empty()) << "a panel drawn above catches the press";

    cover->SetActive(false);
    b->interactable = false;
    EventSystem::Tap(b->gameObject());
    world.Tick();
    EXPECT_TRUE(clicks.empty()) << "non-interactable";

    b->interactable = true;
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    EventSystem::Tap(b->gameObject());
    world.Tick();
    EXPECT_TRUE(clicks.empty()) << "a fade group above switches input off";

    group->interactable = true;
    group->blocksRaycasts = false;
    EventSystem::Tap(b->gameObject());
    world.Tick();
    EXPECT_TRUE(clicks.empty()) << "a fade group that lets presses through";

    group->blocksRaycasts = true;
    EventSystem::Tap(b->gameObject());
    b->gameObject()->SetActive(false);
    world.Tick();
    EXPECT_TRUE(clicks.empty()) << "hidden before the press arrived";
    b->gameObject()->SetActive(true);
    EventSystem::Tap(b->gameObject());
    world.Tick();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Ui, ScaledParentsMoveTheHitArea) {
    auto* panel = NewObject("panel", canvas);
    panel->transform.sizeDelta = {1000, 1000};
    panel->transform.localScale = {0.5f, 0.5f, 1};
    auto* b = MakeButton("b", {400, 0}, panel);
    Rect r = Layout::WorldRect(b->gameObject());
    EXPECT_FLOAT_EQ(r.w, 150);
    EXPECT_FLOAT_EQ(r.Center().x, 540 + 200);
    EventSystem::Tap(b->gameObject());
    world.Tick();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Ui, TogglesInAGroupAndSliders) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* obj = NewObject("t" + std::to_string(i), canvas);
        obj->transform.anchoredPosition = {0, i * 200.f, 0};
        obj->AddComponent<Image>();
        auto* t = obj->AddComponent<Toggle>();
        t->group = group;
        toggles.push_back(t);
    }
    world.Tick();
    toggles[0]->SetIsOn(true);
    EventSystem::Tap(toggles[2]->gameObject());
    world.Tick();
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EventSystem::Tap(toggles[2]->gameObject());
    world.Tick();
    EXPECT_TRUE(toggles[2]->isOn()) << "a group without switch-off keeps one on";

    auto* obj = NewObject("slider", canvas);
    auto* s = obj->AddComponent<Slider>();
    auto* fill = NewObject("fill", obj);
    s->fillRect = fill;
    float seen = -1;
    s->onValueChanged.Connect([&](float v) { seen = v; });
    s->SetValue(0.25f);
    EXPECT_FLOAT_EQ(seen, 0.25f);
    EXPECT_FLOAT_EQ(fill->transform.anchorMax.x, 0.25f);
    s->SetValue(7);
    EXPECT_FLOAT_EQ(s->value(), 1) << "clamped to the range";

    // A bar that rises fills from the bottom edge and is dragged along its height.
    s->direction = Slider::Direction::BottomToTop;
    s->SetValue(0.4f);
    EXPECT_FLOAT_EQ(fill->transform.anchorMax.x, 1);
    EXPECT_FLOAT_EQ(fill->transform.anchorMax.y, 0.4f);
    world.Tick();
    const Rect r = Layout::WorldRect(obj);
    s->OnDrag({r.x + r.w * 0.9f, r.y + r.h * 0.25f});
    EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
}

TEST_F(Ui, ScalerMatchesWidthAndHeightInLogSpace) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    struct Case {
        int w, h;
        float factor;
    };
    const Case cases[] = {{1080, 1920, 1}, {720, 1280, 2.f / 3}, {1440, 2560, 4.f / 3}};
    for (auto& c : cases)
        EXPECT_NEAR(scaler->ScaleFactor(c.w, c.h), c.factor, 1e-4) << c.w;
    world.screenWidth = 1080;
    world.screenHeight = 1800;
    scaler->Apply();
    float f = std::sqrt(1800.f / 1920.f);
    EXPECT_NEAR(world.designRect.w, 1080 / f, 0.01);
    EXPECT_NEAR(world.designRect.h, 1800 / f, 0.01);
}

TEST_F(Ui, FadeTweensDriveTheFadeGroup) {
    auto* panel = NewObject("panel", canvas);
    auto* g = panel->AddComponent<CanvasGroup>();
    g->alpha = 0;
    Tweens::Alpha(panel, 1, 0.2f);
    world.RunFor(0.1);
    EXPECT_NEAR(g->alpha, 0.5f, 0.02f);
    world.RunFor(0.2);
    EXPECT_FLOAT_EQ(g->alpha, 1);
}

}  // namespace
