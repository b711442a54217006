#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "progression/Swipe.h"
#include "support/TestWorld.h"

namespace {

// A carousel of `k` panels the way the home screen builds it, driven frame by frame.
struct Carousel {
    TestWorld t;
    Swipe* swipe = nullptr;
    tw::GameObject* dots = nullptr;

    explicit Carousel(int k, int unlocked = 1) {
        tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
        tw::Image* view =
            tw::ui::MakeImage("Carousel", canvas, {0, 0}, {1080, 700}, tw::Color::Clear());
        view->gameObject()->AddComponent<tw::RectMask>();
        auto* scroll = view->gameObject()->AddComponent<tw::ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        tw::GameObject* content = tw::NewObject("Content", view->gameObject());
        content->transform.anchorMin = {0, 0};
        content->transform.anchorMax = {0, 1};
        content->transform.pivot = {0, 0.5f};
        content->transform.sizeDelta = {0, 0};
        scroll->content = content;
        dots = tw::ui::MakeRect("Dots", canvas, {0, -400}, {600, 40});
        for (int i = 0; i < k; ++i) {
            tw::ui::MakeImage("Panel", content, {}, {1080, 600}, tw::Color::White());
            tw::ui::MakeImage("Dot", dots, {}, {30, 30}, tw::Color::White());
        }
        swipe = view->gameObject()->AddComponent<Swipe>();
        swipe->scroll = scroll;
        swipe->pictureRow = dots;
        swipe->colors = {tw::Color::White(), tw::Color::Black()};
        swipe->SetTotalUnlocked(unlocked);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            t.world.Tick();
            swipe->SwipeUpdate();
        }
    }
    // A finger drag of dx design pixels over a few frames, from the middle of the view.
    void Drag(float dx, bool release = true) {
        tw::Vec2 c = tw::Layout::WorldRect(swipe->scroll->gameObject()).Center();
        tw::Input::QueuePointer({tw::PointerEvent::Down, c});
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            tw::Input::QueuePointer({tw::PointerEvent::Move, {c.x + dx * i / 8, c.y}});
            Frames(1);
        }
        if (release) {
            tw::Input::QueuePointer({tw::PointerEvent::Up, {c.x + dx, c.y}});
            Frames(1);
        }
    }
    float Scale(int panel) const {
        return swipe->scroll->content->children()[panel]->transform.localScale.x;
    }
};

TEST(Swipe, StartsOnTheLastOpenLevelWithThePanelsAsWideAsTheCanvas) {
    Carousel c(5, 3);
    EXPECT_EQ(c.swipe->current_level, 2);
    EXPECT_NEAR(c.swipe->ScrollValue(), 0.5f, 1e-4);
    c.Frames(1);
    for (tw::GameObject* panel : c.swipe->scroll->content->children())
        EXPECT_EQ(panel->transform.sizeDelta.x, 1080);
}

TEST(Swipe, ADragLeftSelectsTheNextPanelAndTheViewSettlesOnIt) {
    Carousel c(5);
    c.Frames(2);
    c.Drag(-300);
    EXPECT_EQ(c.swipe->current_level, 1);
    EXPECT_FALSE(c.swipe->Settled());
    c.Frames(120);
    EXPECT_TRUE(c.swipe->Settled());
    EXPECT_FLOAT_EQ(c.swipe->ScrollValue(), 0.25f);
    c.Drag(+300);
    c.Frames(120);
    EXPECT_EQ(c.swipe->current_level, 0);
}

TEST(Swipe, ASmallDragKeepsTheSelectionAndSnapsBack) {
    Carousel c(5);
    c.Frames(2);
    // 0.02 of the scroll range of four panels is 86 design pixels.
    c.Drag(-60);
    EXPECT_EQ(c.swipe->current_level, 0);
    c.Frames(120);
    EXPECT_FLOAT_EQ(c.swipe->ScrollValue(), 0);
}

TEST(Swipe, WhileHeldTheSelectionFollowsTheFingerAndStaysPut) {
    Carousel c(5);
    c.Frames(2);
    c.Drag(-1080 * 2.5f, false);
    EXPECT_EQ(c.swipe->current_level, 3) << "ceil of 2.5 stops";
    const float held = c.swipe->ScrollValue();
    c.Frames(10);
    EXPECT_FLOAT_EQ(c.swipe->ScrollValue(), held) << "no easing while the finger is down";
    EXPECT_EQ(c.swipe->current_level, 3) << "and no flipping between the two neighbours";
    tw::Input::QueuePointer({tw::PointerEvent::Up, {0, 0}});
    c.Frames(1);
    // Released: each frame covers a tenth of what is left.
    const float before = c.swipe->ScrollValue();
    c.Frames(1);
    EXPECT_NEAR(c.swipe->ScrollValue() - before, (0.75f - before) * 0.1f, 1e-4);
}

TEST(Swipe, ScalesAndColoursEaseTowardTheSelection) {
    Carousel c(3);
    c.Frames(1);
    EXPECT_NEAR(c.Scale(1), 1 + (0.8f - 1) * 0.1f, 1e-5) << "a tenth of the way each frame";
    c.Frames(200);
    EXPECT_FLOAT_EQ(c.Scale(0), 1);
    EXPECT_FLOAT_EQ(c.Scale(1), 0.8f);
    EXPECT_FLOAT_EQ(c.dots->children()[0]->transform.localScale.x, 1.2f);
    EXPECT_EQ(c.dots->children()[0]->GetComponent<tw::Image>()->color, tw::Color::Black());
    EXPECT_EQ(c.dots->children()[2]->GetComponent<tw::Image>()->color, tw::Color::White());
}

}  // namespace
