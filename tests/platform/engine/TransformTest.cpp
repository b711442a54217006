#include <gtest/gtest.h>

#include "platform/engine/Transform.h"

using namespace tw;

namespace {

// Moving one corner of a rectangle keeps the other corner where it was, whatever the pivot.
TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    const Vec2 pivots[] = {{0.5f, 0.5f}, {0, 0}, {1, 0.25f}};
    for (Vec2 pivot : pivots) {
        SCOPED_TRACE(testing::Message() << pivot.x << "," << pivot.y);
        RectTransform t;
        t.pivot = pivot;
        t.anchoredPosition = {10, 20, 0};
        t.sizeDelta = {200, 100};
        Vec2 max = t.offsetMax();
        EXPECT_EQ(t.offsetMin(), (Vec2{10 - 200 * pivot.x, 20 - 100 * pivot.y}));
        t.SetOffsetMin({t.offsetMin().x, 50});
        EXPECT_EQ(t.offsetMin().y, 50);
        EXPECT_EQ(t.offsetMax(), max);
        Vec2 min = t.offsetMin();
        t.SetOffsetMax({300, 400});
        EXPECT_EQ(t.offsetMax(), (Vec2{300, 400}));
        EXPECT_EQ(t.offsetMin(), min);
    }
}

// A turn about the horizontal axis shortens the rectangle about its pivot: edge-on at 90
// degrees, whole again (not mirrored) at 180.
TEST(Layout, ATurnAboutTheHorizontalAxisShortensTheHeightAboutThePivot) {
    const Frame parent{{1000, 1000}, {1, 1}, {0, 0}};
    RectTransform t;
    t.sizeDelta = {200, 100};
    const struct {
        float degrees;
        float height;
    } cases[] = {{0, 100}, {60, 50}, {90, 0}, {-180, 100}};
    for (const auto& c : cases) {
        t.rotationX = c.degrees;
        const Rect r = Layout::ChildFrame(parent, t).WorldRect();
        EXPECT_NEAR(r.h, c.height, 0.01) << c.degrees;
        EXPECT_NEAR(r.y + r.h / 2, 500, 0.01) << c.degrees;
        EXPECT_NEAR(r.w, 200, 0.01) << c.degrees;
    }
}

}  // namespace
