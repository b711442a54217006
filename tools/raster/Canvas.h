// A picture being drawn: premultiplied RGBA pixels that shapes are composited onto.
#pragma once

#include <cstdint>
#include <vector>

#include "Paint.h"
#include "Shape.h"

namespace tw::raster {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, float(width_), float(height_)}; }

    // Composites the shape over the picture. `feather` is the width of the edge ramp in
    // pixels (1 for a crisp anti-aliased edge, more for a soft one).
    void Fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
    void Fill(const Shape& shape, Color color, float feather = 1.0f);
    // A soft shadow of the shape, moved by `offset` and blurred over `blur` pixels.
    void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
    // Draws another picture resampled into `dest` (box-filtered when shrinking).
    void Draw(const Canvas& src, const Rect& dest, float opacity = 1.0f);
    // Draws the part `from` of another picture into `dest`, its colours multiplied by `tint`.
    void Draw(const Canvas& src, const Rect& from, const Rect& dest, Color tint);

    // Premultiplied pixel at (x, y).
    Color At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

    // Straight-alpha 8-bit RGBA rows, ordered-dithered so gradients do not band.
    std::vector<uint8_t> ToRgba8() const;
    // A canvas holding straight-alpha 8-bit RGBA rows.
    static Canvas FromRgba8(int width, int height, const std::vector<uint8_t>& rgba);

private:
    void Blend(int x, int y, Color straight, float coverage);

    int width_, height_;
    std::vector<Color> pixels_;
};

}  // namespace tw::raster
