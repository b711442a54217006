// The grids that file rectangles by the cells they reach answer as trying every rectangle would.
#include <gtest/gtest.h>

#include <random>

#include "render/PixelRects.h"
#include "render/RectGrid.h"

using namespace tw::render;

namespace {

// Rectangles of every size, some reaching past the grid's edges, one over all of it, some empty.
std::vector<SDL_Rect> Scattered(std::mt19937& rng, int count) {
    std::uniform_int_distribution<int> x(-100, 1100), y(-100, 2000), size(0, 300);
    std::vector<SDL_Rect> rects{{0, 0, 1080, 1920}};
    for (int i = 0; i < count; ++i)
        rects.push_back({x(rng), y(rng), size(rng), size(rng)});
    return rects;
}

TEST(RectGrid, FindsWhatTryingEveryRectangleFinds) {
    std::mt19937 rng(11);
    const std::vector<SDL_Rect> rects = Scattered(rng, 300);
    RectGrid grid;
    grid.Build(
        rects.size(), [&](size_t i) { return rects[i]; }, 1080, 1920);
    std::vector<int> found;
    for (const SDL_Rect& query : Scattered(rng, 200)) {
        const size_t from = static_cast<size_t>(rng() % rects.size());
        grid.Find(query, from, found);
        std::vector<int> expected;
        for (size_t i = from; i < rects.size(); ++i)
            if (Overlaps(rects[i], query))
                expected.push_back(static_cast<int>(i));
        ASSERT_EQ(found, expected)
            << query.x << "," << query.y << " " << query.w << "x" << query.h << " from " << from;
    }
}

TEST(AddedRects, TellsWhetherAnyRectangleAddedOverlaps) {
    std::mt19937 rng(5);
    const std::vector<SDL_Rect> added = Scattered(rng, 40);
    AddedRects grid;
    grid.Reset(1080, 1920);
    for (size_t i = 1; i < added.size(); ++i)
        grid.Add(added[i]);
    for (const SDL_Rect& query : Scattered(rng, 300)) {
        bool any = false;
        for (size_t i = 1; i < added.size(); ++i)
            any = any || Overlaps(added[i], query);
        ASSERT_EQ(grid.AnyOverlaps(query), any) << query.x << "," << query.y;
    }
    grid.Reset(1080, 1920);
    EXPECT_FALSE(grid.AnyOverlaps({0, 0, 1080, 1920})) << "emptied";
}

}  // namespace
