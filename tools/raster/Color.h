// Colours with straight alpha, and the few operations the generators mix them with.
#pragma once

#include <cstdint>

#include "Geometry.h"

namespace tw::raster {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with an opacity.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
            float(rgb & 0xff) / 255.0f, alpha};
}

inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
inline Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
// Towards white by `t` (0 keeps the colour).
inline Color Lighter(Color c, float t) {
    return Mix(c, {1, 1, 1, c.a}, t);
}
// Towards black by `t`.
inline Color Darker(Color c, float t) {
    return Mix(c, {0, 0, 0, c.a}, t);
}

}  // namespace tw::raster
