#include "Path.h"

namespace tw::raster {

Path& Path::LineTo(Vec2 p) {
    points_.push_back(p);
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 end, int steps) {
    const Vec2 start = points_.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        points_.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    }
    return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 end, int steps) {
    const Vec2 start = points_.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps), u = 1 - t;
        points_.push_back(start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                          end * (t * t * t));
    }
    return *this;
}

Path& Path::MirroredX(float axis) {
    const size_t n = points_.size();
    for (size_t i = n; i-- > 0;)
        points_.push_back({2 * axis - points_[i].x, points_[i].y});
    return *this;
}

}  // namespace tw::raster
