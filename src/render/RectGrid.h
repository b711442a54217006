// Coarse grids over the target's pixels, to tell which rectangles meet a given one without
// trying every one: the renderer's commands, and the places its moving commands reach.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tw::render {

// The cells of `cell`-pixel squares, `cols` x `rows`, that a rectangle reaches (one outside the
// grid reaches the cells at its edge); false for an empty one.
struct CellSpan {
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
};
inline bool CellsOf(const SDL_Rect& r, int cell, int cols, int rows, CellSpan& span) {
    if (r.w <= 0 || r.h <= 0)
        return false;
    auto at = [&](int v, int n) { return std::clamp(v / cell, 0, n - 1); };
    span = {at(std::max(r.x, 0), cols), at(std::max(r.y, 0), rows),
            at(std::max(r.x + r.w - 1, 0), cols), at(std::max(r.y + r.h - 1, 0), rows)};
    return true;
}

// Rectangles added one by one, filed by cell, and whether one overlaps a given rectangle.
class AddedRects {
public:
    // Empties the grid over width x height pixels.
    void Reset(int width, int height);
    void Add(const SDL_Rect& r);
    bool AnyOverlaps(const SDL_Rect& r) const;

private:
    static constexpr int kCell = 128;
    int cols_ = 0, rows_ = 0;
    std::vector<std::vector<SDL_Rect>> cells_;
    std::vector<bool> rowUsed_;  // rows with a rectangle in some cell
};

// Which of a list of rectangles overlap a given one, through the cells they fall in.
class RectGrid {
public:
    // Files `count` rectangles, `rectOf(i)` in their order, into the cells over width x height
    // pixels (those reaching outside into the cells at the edge).
    template <class RectOf>
    void Build(size_t count, RectOf rectOf, int width, int height) {
        rects_.resize(count);
        for (size_t i = 0; i < count; ++i)
            rects_[i] = rectOf(i);
        File(width, height);
    }
    // The indices, at least `from`, of the rectangles that overlap `r`, ascending.
    void Find(const SDL_Rect& r, size_t from, std::vector<int>& out) const;

private:
    static constexpr int kCell = 192;
    void File(int width, int height);

    int cols_ = 0, rows_ = 0;
    std::vector<SDL_Rect> rects_;
    std::vector<int> first_;  // each cell's first item; one more at the end
    std::vector<int> items_;  // rectangle indices, ascending in each cell
    std::vector<int> next_;   // where the next item of each cell goes, while filing
    struct Filed {
        CellSpan span;
        bool any;
    };
    std::vector<Filed> filed_;  // the cells of each rectangle, while filing
    // The look-up each rectangle was last met in, so that one in several cells is taken once.
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t stamp_ = 0;
};

}  // namespace tw::render
