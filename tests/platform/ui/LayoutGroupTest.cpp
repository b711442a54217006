#include <gtest/gtest.h>

#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "support/TestWorld.h"

namespace {

TEST(LayoutGroup, ListsFromTheTopGrowsToHoldThemAndFollowsChanges) {
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::GameObject* list = tw::ui::MakeRect("List", canvas, {}, {500, 0});
    auto* layout = list->AddComponent<tw::LayoutGroup>();
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 10;
    layout->padding = 5;
    layout->fitContent = true;
    tw::GameObject* a = tw::ui::MakeRect("A", list, {}, {400, 100});
    tw::GameObject* b = tw::ui::MakeRect("B", list, {}, {400, 50});
    t.world.Tick();
    EXPECT_FLOAT_EQ(list->transform.sizeDelta.y, 5 + 100 + 10 + 50 + 5);
    EXPECT_FLOAT_EQ(a->transform.anchoredPosition.y, -55);
    EXPECT_FLOAT_EQ(b->transform.anchoredPosition.y, -140);
    b->SetAsFirstSibling();
    a->SetActive(false);
    t.world.Tick();
    EXPECT_FLOAT_EQ(b->transform.anchoredPosition.y, -30);
    EXPECT_FLOAT_EQ(list->transform.sizeDelta.y, 60);
}

TEST(LayoutGroup, CentresARow) {
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::GameObject* row = tw::ui::MakeRect("Row", canvas, {}, {1000, 100});
    auto* layout = row->AddComponent<tw::LayoutGroup>();
    layout->axis = tw::LayoutGroup::Axis::Horizontal;
    layout->spacing = 20;
    tw::GameObject* a = tw::ui::MakeRect("A", row, {}, {100, 100});
    tw::GameObject* b = tw::ui::MakeRect("B", row, {}, {100, 100});
    t.world.Tick();
    EXPECT_FLOAT_EQ(a->transform.anchoredPosition.x, -60);
    EXPECT_FLOAT_EQ(b->transform.anchoredPosition.x, 60);
}

TEST(LayoutGroup, SpacesChildrenAtTheirScaleWhenAskedAndFollowsAScaleChange) {
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::GameObject* row = tw::ui::MakeRect("Row", canvas, {}, {1000, 100});
    auto* layout = row->AddComponent<tw::LayoutGroup>();
    layout->axis = tw::LayoutGroup::Axis::Horizontal;
    layout->spacing = 20;
    layout->childScale = true;
    tw::GameObject* a = tw::ui::MakeRect("A", row, {}, {100, 100});
    tw::GameObject* b = tw::ui::MakeRect("B", row, {}, {100, 100});
    b->transform.localScale = {2, 2, 1};
    t.world.Tick();
    EXPECT_FLOAT_EQ(a->transform.anchoredPosition.x, -110);
    EXPECT_FLOAT_EQ(b->transform.anchoredPosition.x, 60);
    b->transform.localScale = {1, 1, 1};
    t.world.Tick();
    EXPECT_FLOAT_EQ(a->transform.anchoredPosition.x, -60);
    EXPECT_FLOAT_EQ(b->transform.anchoredPosition.x, 60);
}

TEST(ScrollRect, MovingItsScrollBarMovesTheContentAndDragsMoveTheBar) {
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::Image* view = tw::ui::MakeImage("View", canvas, {}, {1000, 200}, tw::Color::White());
    auto* scroll = view->gameObject()->AddComponent<tw::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    tw::GameObject* content = tw::ui::MakeRect("Content", view->gameObject(), {}, {3000, 200});
    content->transform.anchorMin = content->transform.anchorMax = {0, 0.5f};
    content->transform.pivot = {0, 0.5f};
    scroll->content = content;
    auto* bar =
        tw::ui::MakeRect("Bar", canvas, {0, -200}, {1000, 20})->AddComponent<tw::Scrollbar>();
    scroll->horizontalScrollbar = bar;
    t.world.Tick();
    bar->SetValue(0.5f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, -1000);
    scroll->OnPointerDown({500, 960});
    scroll->OnDrag({300, 960});
    EXPECT_NEAR(bar->value(), 0.6f, 1e-4);
}

}  // namespace
