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

}  // namespace
