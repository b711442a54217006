#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace tw::raster {
namespace {

// A 4x4 Bayer matrix, centred on zero, in units of one 8-bit step.
constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

float Dither(int x, int y) {
    return (kBayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
}

uint8_t Quantise(float v, float dither) {
    return uint8_t(std::clamp(std::floor(v * 255.0f + 0.5f + dither), 0.0f, 255.0f));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * height) {}

void Canvas::Blend(int x, int y, Color c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0)
        return;
    Color& d = pixels_[size_t(y) * width_ + x];
    const float keep = 1 - a;
    d.r = c.r * a + d.r * keep;
    d.g = c.g * a + d.g * keep;
    d.b = c.b * a + d.b * keep;
    d.a = a + d.a * keep;
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float feather) {
    const Rect area = Intersection(shape.bounds.Grown(feather + 1), Bounds());
    if (area.Empty())
        return;
    const int x0 = int(std::floor(area.x0)), y0 = int(std::floor(area.y0));
    const int x1 = int(std::ceil(area.x1)), y1 = int(std::ceil(area.y1));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            float cover = Clamp01(0.5f - shape(p) / feather);
            if (feather > 1.5f)
                cover = Smoothstep(cover);
            if (cover > 0)
                Blend(x, y, paint(p), cover);
        }
    }
}

void Canvas::Fill(const Shape& shape, Color color, float feather) {
    Fill(shape, Solid(color), feather);
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    Fill(Translate(shape, offset), color, std::max(blur, 1.0f));
}

void Canvas::Draw(const Canvas& src, const Rect& dest, float opacity) {
    Draw(src, src.Bounds(), dest, {1, 1, 1, opacity});
}

void Canvas::Draw(const Canvas& src, const Rect& from, const Rect& dest, Color tint) {
    const Rect area = Intersection(dest, Bounds());
    if (area.Empty() || from.Empty())
        return;
    const float sx = from.Width() / dest.Width(), sy = from.Height() / dest.Height();
    const int x0 = int(std::floor(area.x0)), y0 = int(std::floor(area.y0));
    const int x1 = int(std::ceil(area.x1)), y1 = int(std::ceil(area.y1));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Average the source pixels under this destination pixel.
            const float u0 = from.x0 + (x - dest.x0) * sx, u1 = u0 + sx;
            const float v0 = from.y0 + (y - dest.y0) * sy, v1 = v0 + sy;
            Color sum{};
            float weight = 0;
            for (int v = std::max(0, int(v0)); v < std::min(src.height_, int(std::ceil(v1))); ++v) {
                const float wy = std::min(v1, v + 1.0f) - std::max(v0, float(v));
                for (int u = std::max(0, int(u0)); u < std::min(src.width_, int(std::ceil(u1)));
                     ++u) {
                    const float w = wy * (std::min(u1, u + 1.0f) - std::max(u0, float(u)));
                    const Color c = src.At(u, v);
                    sum.r += c.r * w, sum.g += c.g * w, sum.b += c.b * w, sum.a += c.a * w;
                    weight += w;
                }
            }
            if (weight <= 0 || sum.a <= 0)
                continue;
            const Color avg{tint.r * sum.r / sum.a, tint.g * sum.g / sum.a, tint.b * sum.b / sum.a,
                            sum.a / weight};
            Blend(x, y, avg, tint.a);
        }
    }
}

Canvas Canvas::FromRgba8(int width, int height, const std::vector<uint8_t>& rgba) {
    Canvas c(width, height);
    for (size_t i = 0; i < c.pixels_.size(); ++i) {
        const float a = float(rgba[i * 4 + 3]) / 255.0f;
        c.pixels_[i] = {float(rgba[i * 4]) / 255.0f * a, float(rgba[i * 4 + 1]) / 255.0f * a,
                        float(rgba[i * 4 + 2]) / 255.0f * a, a};
    }
    return c;
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out(size_t(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color c = At(x, y);
            uint8_t* o = &out[(size_t(y) * width_ + x) * 4];
            const uint8_t alpha = Quantise(c.a, 0);
            if (alpha == 0)
                continue;
            const float d = Dither(x, y);
            o[0] = Quantise(c.r / c.a, d);
            o[1] = Quantise(c.g / c.a, d);
            o[2] = Quantise(c.b / c.a, d);
            o[3] = alpha;
        }
    }
    return out;
}

}  // namespace tw::raster
