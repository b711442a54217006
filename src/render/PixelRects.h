// Rectangles of target pixels as the renderer reckons with them: their overlaps, the pixels a
// quad may touch or surely paints, and the regions of a frame to redraw.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tw::render {

inline bool IsEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

inline SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out))
        return {0, 0, 0, 0};
    return out;
}

inline bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !IsEmpty(outer) && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

inline bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline int64_t Area(const SDL_Rect& r) {
    return IsEmpty(r) ? 0 : static_cast<int64_t>(r.w) * r.h;
}

// Pixels from the floor of `x0` to the ceiling of `x1`, one more on each side for the
// rasteriser's rounding.
SDL_Rect Outer(float x0, float y0, float x1, float y1);
// Whether every edge is on a whole pixel, the rectangle as whole pixels, and the pixels it
// surely paints.
bool IsWhole(const SDL_FRect& r);
SDL_Rect ToRect(const SDL_FRect& r);
SDL_Rect Inner(const SDL_FRect& r);

// The parts of `rects` outside `hole`: each one it cuts leaves the bands above and below it
// and the pieces either side. Past a handful of parts, those it cuts are kept whole.
std::vector<SDL_Rect> Outside(std::vector<SDL_Rect> rects, const SDL_Rect& hole);
// Disjoint regions covering `rects`: those that overlap or nearly touch become the one
// rectangle around both, unless that adds many pixels, when an overlapping one keeps only its
// parts outside the other. Past a handful, the two whose joining wastes least are joined.
std::vector<SDL_Rect> Joined(std::vector<SDL_Rect> rects);

// Regions that overlap become the rectangle around them: disjoint, and each only larger.
std::vector<SDL_Rect> Unioned(std::vector<SDL_Rect> rects);

}  // namespace tw::render
