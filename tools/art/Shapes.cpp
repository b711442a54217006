#include "Shapes.h"

#include <cmath>

namespace tw::art {

using namespace raster;

namespace {

// Moves every corner inwards so that each edge lies `d` pixels inside its original line.
std::vector<Vec2> Inset(const std::vector<Vec2>& pts, float d) {
    float area = 0;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        area += Cross(pts[j], pts[i]);
    const float side = area > 0 ? 1.0f : -1.0f;  // which normal points inwards
    std::vector<Vec2> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        auto inward = [&](Vec2 a, Vec2 b) {
            const Vec2 e = (b - a) / Length(b - a);
            return Vec2{-e.y, e.x} * side;
        };
        const Vec2 n1 = inward(prev, cur), n2 = inward(cur, next);
        const Vec2 bisector = n1 + n2;
        const float len = Length(bisector);
        const float cosHalf = len / 2;  // cosine of half the turn between the two normals
        out.push_back(len > 1e-5f ? cur + bisector / len * (d / std::max(cosHalf, 0.2f))
                                  : cur + n1 * d);
    }
    return out;
}

}  // namespace

Shape RoundPolygon(std::vector<Vec2> points, float round) {
    if (round <= 0)
        return Polygon(std::move(points));
    return Grow(Polygon(Inset(points, round)), round);
}

Shape Star(Vec2 centre, float outer, float inner, int points, float round) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -kPi / 2 + kPi * float(i) / float(points);
        pts.push_back(Polar(centre, i % 2 ? inner : outer, a));
    }
    return RoundPolygon(std::move(pts), round);
}

}  // namespace tw::art
