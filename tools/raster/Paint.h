// What a filled shape is coloured with: one colour or a gradient.
#pragma once

#include <functional>
#include <vector>

#include "Color.h"

namespace tw::raster {

using Paint = std::function<Color(Vec2)>;

struct Stop {
    float at;  // 0 to 1 along the gradient
    Color color;
};

Paint Solid(Color c);
// From `a` (colour ca) to `b` (colour cb), constant beyond both ends.
Paint Linear(Vec2 a, Vec2 b, Color ca, Color cb);
Paint Linear(Vec2 a, Vec2 b, std::vector<Stop> stops);
// From the centre (colour inner) out to `radius` (colour outer).
Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

}  // namespace tw::raster
