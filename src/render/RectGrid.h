// Which of a list of rectangles (target pixels) meet a given one, found through the cells of a
// coarse grid rather than by trying every one: the renderer's commands and their covers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tw::render {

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
    const std::vector<SDL_Rect>& rects() const { return rects_; }

private:
    static constexpr int kCell = 192;
    void File(int width, int height);
    // The cells a rectangle reaches, clamped to the grid.
    void Cells(const SDL_Rect& r, int& c0, int& r0, int& c1, int& r1) const;

    int cols_ = 0, rows_ = 0;
    std::vector<SDL_Rect> rects_;
    std::vector<int> first_;  // each cell's first item; one more at the end
    std::vector<int> items_;  // rectangle indices, ascending in each cell
    std::vector<int> next_;   // where the next item of each cell goes, while filing
    struct Span {
        int c0, r0, c1, r1;
        bool empty;
    };
    std::vector<Span> spans_;  // the cells of each rectangle, while filing
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t stamp_ = 0;
};

}  // namespace tw::render
