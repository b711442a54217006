// Where the design space lands in a target of pixels: one uniform scale, centred, with bars
// on the sides that do not fit (letterboxing). Design space has y up, pixels have y down.
#pragma once

#include "platform/engine/Math.h"

namespace tw::render {

struct Viewport {
    Rect design{0, 0, 1080, 1920};
    int width = 1080, height = 1920;  // the target in pixels
    float scale = 1;                  // pixels per design unit
    float left = 0, top = 0;          // pixel position of the design space's upper left corner

    static Viewport Fit(Rect design, int width, int height);

    // A design-space point in target pixels.
    Vec2 ToPixels(Vec2 p) const {
        return {left + (p.x - design.x) * scale, top + (design.y + design.h - p.y) * scale};
    }
    // A target pixel position in design space (outside the design rectangle in the bars).
    Vec2 ToDesign(Vec2 pixel) const {
        return {design.x + (pixel.x - left) / scale, design.y + design.h - (pixel.y - top) / scale};
    }
    // The pixel rectangle (x, y from the upper left) that the design space covers.
    Rect Content() const { return {left, top, design.w * scale, design.h * scale}; }
};

}  // namespace tw::render
