// Points, vectors and boxes in picture space (pixels, y pointing down).
#pragma once

#include <algorithm>
#include <cmath>

#include "Maths.h"

namespace tw::raster {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator/(Vec2 a, float s) {
    return {a.x / s, a.y / s};
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
// The point at `radians` on a circle; angle 0 points right, positive angles turn clockwise.
inline Vec2 Polar(Vec2 centre, float radius, float radians) {
    return {centre.x + radius * Cos(radians), centre.y + radius * Sin(radians)};
}
// `p` turned about `pivot` by the angle whose cosine and sine are `c` and `s`.
inline Vec2 Rotate(Vec2 p, Vec2 pivot, float c, float s) {
    const Vec2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}
// `p` turned by `radians` (clockwise on screen) about `pivot`.
inline Vec2 Rotate(Vec2 p, Vec2 pivot, float radians) {
    return Rotate(p, pivot, Cos(radians), Sin(radians));
}

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    Vec2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    Rect Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Rect Moved(Vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

inline Rect Box(Vec2 centre, float halfWidth, float halfHeight) {
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
            centre.y + halfHeight};
}
inline Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Smoothstep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace tw::raster
