// Rectangles of target pixels as the renderer reckons with them: their overlaps, the pixels a
// quad may touch or surely paints, and the regions of a frame to redraw.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tw::render {

inline bool IsEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Whether the two share a pixel (as SDL_HasIntersection, inline for the renderer's loops).
inline bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return !IsEmpty(a) && !IsEmpty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

inline SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    if (!Overlaps(a, b))
        return {0, 0, 0, 0};
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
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

// The rectangle around both (as SDL_UnionRect, inline for the renderer's loops); an empty one
// adds nothing.
inline SDL_Rect Around(const SDL_Rect& a, const SDL_Rect& b) {
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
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
// The same, in place.
void CutOut(std::vector<SDL_Rect>& rects, const SDL_Rect& hole);
// Disjoint regions covering `rects`: those that overlap or nearly touch become the one
// rectangle around both, unless that adds many pixels, when an overlapping one keeps only its
// parts outside the other. Past a handful, the two whose joining wastes least are joined.
std::vector<SDL_Rect> Joined(std::vector<SDL_Rect> rects);

// Regions that overlap become the rectangle around them: disjoint, and each only larger.
std::vector<SDL_Rect> Unioned(std::vector<SDL_Rect> rects);

}  // namespace tw::render
