// Builds polygon outlines from lines and Bézier curves, flattened to points.
#pragma once

#include <vector>

#include "Geometry.h"

namespace tw::raster {

class Path {
public:
    explicit Path(Vec2 start) : points_{start} {}

    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 end, int steps = 12);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 end, int steps = 16);
    // Mirrors every point so far across x = `axis` and appends them in reverse order, which
    // closes a left half into a symmetric outline.
    Path& MirroredX(float axis);

    const std::vector<Vec2>& Points() const { return points_; }

private:
    std::vector<Vec2> points_;
};

}  // namespace tw::raster
