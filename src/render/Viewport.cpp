#include "render/Viewport.h"

#include <algorithm>

namespace tw::render {

Viewport Viewport::Fit(Rect design, int width, int height) {
    Viewport v;
    v.design = design;
    v.width = width;
    v.height = height;
    if (design.w <= 0 || design.h <= 0 || width <= 0 || height <= 0)
        return v;
    v.scale = std::min(width / design.w, height / design.h);
    v.left = (width - design.w * v.scale) / 2;
    v.top = (height - design.h * v.scale) / 2;
    return v;
}

}  // namespace tw::render
