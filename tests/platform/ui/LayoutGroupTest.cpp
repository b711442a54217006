#include <gtest/gtest.h>

#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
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

// A row 1000 wide laying out its children across, 20 apart, with two 100 x 100 children.
struct TwoInARow {
    TwoInARow() {
        layout->axis = tw::LayoutGroup::Axis::Horizontal;
        layout->spacing = 20;
    }
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::GameObject* row = tw::ui::MakeRect("Row", canvas, {}, {1000, 100});
    tw::LayoutGroup* layout = row->AddComponent<tw::LayoutGroup>();
    tw::GameObject* a = tw::ui::MakeRect("A", row, {}, {100, 100});
    tw::GameObject* b = tw::ui::MakeRect("B", row, {}, {100, 100});
};

TEST(LayoutGroup, CentresARow) {
    TwoInARow r;
    TestWorld& t = r.t;
    tw::GameObject *a = r.a, *b = r.b;
    t.world.Tick();
    EXPECT_FLOAT_EQ(a->transform.anchoredPosition.x, -60);
    EXPECT_FLOAT_EQ(b->transform.anchoredPosition.x, 60);
}

TEST(GridLayout, FillsRowsLeftToRightCentredAndGrowsToHoldThem) {
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::GameObject* grid = tw::ui::MakeRect("Grid", canvas, {}, {1000, 0});
    auto* layout = grid->AddComponent<tw::GridLayout>();
    layout->cellSize = {300, 400};
    layout->spacing = {20, 30};
    layout->columns = 3;
    layout->padding = 10;
    layout->fitContent = true;
    std::vector<tw::GameObject*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(tw::ui::MakeRect("Cell", grid, {}, {1, 1}));
    t.world.Tick();
    EXPECT_FLOAT_EQ(grid->transform.sizeDelta.y, 10 + 400 + 30 + 400 + 10);
    const tw::Vec3 expected[] = {{-320, -210, 0}, {0, -210, 0}, {320, -210, 0}, {-320, -640, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i]->transform.anchoredPosition, expected[i]) << i;
        EXPECT_EQ(cells[i]->transform.sizeDelta, (tw::Vec2{300, 400})) << i;
    }
    tw::Destroy(cells[0]);
    t.world.Tick();
    t.world.Tick();
    EXPECT_EQ(cells[3]->transform.anchoredPosition, expected[2]) << "the others move up";
    EXPECT_FLOAT_EQ(grid->transform.sizeDelta.y, 420);
}

TEST(LayoutGroup, SpacesChildrenAtTheirScaleWhenAskedAndFollowsAScaleChange) {
    TwoInARow r;
    TestWorld& t = r.t;
    tw::GameObject *a = r.a, *b = r.b;
    r.layout->childScale = true;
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
