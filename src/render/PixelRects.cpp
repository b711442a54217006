#include "render/PixelRects.h"

#include <algorithm>
#include <cmath>

namespace tw::render {

namespace {

// The rectangles, each pair that `joins` becoming the rectangle around both, until no pair
// left does.
template <class Joins>
std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> rects, Joins joins) {
    std::vector<SDL_Rect> out;
    for (SDL_Rect r : rects) {
        // One inside a rectangle already there (a command that changed in place) adds nothing.
        if (IsEmpty(r) ||
            std::any_of(out.begin(), out.end(), [&](const SDL_Rect& o) { return Contains(o, r); }))
            continue;
        for (size_t i = 0; i < out.size();) {
            if (joins(r, out[i])) {
                r = Around(r, out[i]);
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
        out.push_back(r);
    }
    return out;
}

}  // namespace

SDL_Rect Outer(float x0, float y0, float x1, float y1) {
    int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
    return {l, t, r - l, b - t};
}

bool IsWhole(const SDL_FRect& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
           r.h == std::floor(r.h);
}

SDL_Rect ToRect(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
            static_cast<int>(r.h)};
}

SDL_Rect Inner(const SDL_FRect& r) {
    // Whether the edges are truncated or rounded to whole pixels, these are inside.
    int l = static_cast<int>(std::ceil(r.x)), t = static_cast<int>(std::ceil(r.y));
    int right = static_cast<int>(std::floor(r.x)) + static_cast<int>(std::floor(r.w));
    int bottom = static_cast<int>(std::floor(r.y)) + static_cast<int>(std::floor(r.h));
    return {l, t, std::max(0, right - l), std::max(0, bottom - t)};
}

void CutOut(std::vector<SDL_Rect>& rects, const SDL_Rect& hole) {
    constexpr size_t kMostParts = 8;
    for (size_t i = 0, n = rects.size(); i < n; ++i) {
        const SDL_Rect r = rects[i];
        const SDL_Rect in = Intersection(r, hole);
        if (IsEmpty(in) || rects.size() + 3 > kMostParts)
            continue;
        const SDL_Rect pieces[4] = {
            {r.x, r.y, r.w, in.y - r.y},
            {r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h)},
            {r.x, in.y, in.x - r.x, in.h},
            {in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h},
        };
        rects[i] = {0, 0, 0, 0};
        for (const SDL_Rect& p : pieces)
            if (!IsEmpty(p))
                rects.push_back(p);
    }
    std::erase_if(rects, [](const SDL_Rect& r) { return IsEmpty(r); });
}

std::vector<SDL_Rect> Outside(std::vector<SDL_Rect> rects, const SDL_Rect& hole) {
    CutOut(rects, hole);
    return rects;
}

std::vector<SDL_Rect> Joined(std::vector<SDL_Rect> rects) {
    constexpr size_t kMostRegions = 16;
    constexpr int64_t kCloseEnough = 2048;  // pixels the joined one may add
    // Close neighbours too: one region costs less than two a little apart.
    const std::vector<SDL_Rect> joined =
        Merged(std::move(rects), [](const SDL_Rect& a, const SDL_Rect& b) {
            return Area(Around(a, b)) - Area(a) - Area(b) <= kCloseEnough;
        });
    // Those that still overlap, far from filling the rectangle around both (the sides of a
    // ring), keep only their parts outside the ones before them.
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& r : joined) {
        std::vector<SDL_Rect> parts{r};
        const size_t before = out.size();
        for (size_t i = 0; i < before; ++i)
            for (size_t k = 0; k < parts.size();) {
                if (!Overlaps(parts[k], out[i])) {
                    ++k;
                    continue;
                }
                std::vector<SDL_Rect> pieces = Outside({parts[k]}, out[i]);
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(k));
                parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(k), pieces.begin(),
                             pieces.end());
                k += pieces.size();
            }
        out.insert(out.end(), parts.begin(), parts.end());
    }
    while (out.size() > kMostRegions) {
        size_t bi = 0, bj = 1;
        int64_t least = INT64_MAX;
        for (size_t i = 0; i < out.size(); ++i)
            for (size_t j = i + 1; j < out.size(); ++j) {
                const int64_t waste = Area(Around(out[i], out[j])) - Area(out[i]) - Area(out[j]);
                if (waste < least) {
                    least = waste;
                    bi = i;
                    bj = j;
                }
            }
        const SDL_Rect both = Around(out[bi], out[bj]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
        out[bi] = both;
        // The joined one takes in those it now overlaps (bi < bj: erasing bj kept its place).
        for (size_t i = 0; i < out.size();) {
            if (i != bi && Overlaps(out[i], out[bi])) {
                out[bi] = Around(out[i], out[bi]);
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                if (i < bi)
                    --bi;
                i = 0;
            } else {
                ++i;
            }
        }
    }
    return out;
}

std::vector<SDL_Rect> Unioned(std::vector<SDL_Rect> rects) {
    return Merged(std::move(rects),
                  [](const SDL_Rect& a, const SDL_Rect& b) { return Overlaps(a, b); });
}

}  // namespace tw::render
