#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tw::raster {
namespace {

Rect PointBounds(const std::vector<Vec2>& points) {
    Rect r{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 p : points) {
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

// Squared distance from p to the segment a-b.
float SegmentDistance2(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 e = b - a, w = p - a;
    const float len2 = Dot(e, e);
    const float t = len2 > 0 ? Clamp01(Dot(w, e) / len2) : 0.0f;
    const Vec2 d = w - e * t;
    return Dot(d, d);
}

float NormaliseAngle(float a) {
    const float full = 2 * kPi;
    a = std::fmod(a, full);
    return a < 0 ? a + full : a;
}

}  // namespace

Shape Circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return Length(p - centre) - radius; }, Box(centre, radius, radius)};
}

Shape Ellipse(Vec2 centre, float rx, float ry) {
    if (std::abs(rx - ry) < 1e-3f)
        return Circle(centre, rx);
    // A close approximation of the true distance that keeps the edge one pixel wide.
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                const float k0 = std::sqrt((q.x / rx) * (q.x / rx) + (q.y / ry) * (q.y / ry));
                const float k1 = std::sqrt((q.x / (rx * rx)) * (q.x / (rx * rx)) +
                                           (q.y / (ry * ry)) * (q.y / (ry * ry)));
                if (k1 < 1e-6f)
                    return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            Box(centre, rx, ry)};
}

Shape RoundRect(const Rect& r, float radius) {
    return RoundRect(r, radius, radius, radius, radius);
}

Shape RoundRect(const Rect& r, float tl, float tr, float br, float bl) {
    const Vec2 c = r.Centre();
    const Vec2 half{r.Width() / 2, r.Height() / 2};
    const float limit = std::min(half.x, half.y);
    tl = std::min(tl, limit), tr = std::min(tr, limit), br = std::min(br, limit);
    bl = std::min(bl, limit);
    return {[=](Vec2 p) {
                const Vec2 q0 = p - c;
                const float rad = q0.x < 0 ? (q0.y < 0 ? tl : bl) : (q0.y < 0 ? tr : br);
                const Vec2 q{std::abs(q0.x) - half.x + rad, std::abs(q0.y) - half.y + rad};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - rad;
            },
            r};
}

Shape Polygon(std::vector<Vec2> points) {
    return Polygon(std::vector<std::vector<Vec2>>{std::move(points)});
}

Shape Polygon(std::vector<std::vector<Vec2>> rings) {
    struct Edge {
        Vec2 a, b, e;    // end points and b - a
        float inverse2;  // 1 / |e|^2, 0 for a point
    };
    struct Ring {
        std::vector<Edge> edges;
        Rect bounds;
    };
    auto data = std::make_shared<std::vector<Ring>>();
    std::vector<Vec2> all;
    for (auto& ring : rings) {
        if (ring.size() < 2)
            continue;
        all.insert(all.end(), ring.begin(), ring.end());
        Ring r{{}, PointBounds(ring)};
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const Vec2 e = ring[j] - ring[i];
            const float len2 = Dot(e, e);
            r.edges.push_back({ring[i], ring[j], e, len2 > 0 ? 1 / len2 : 0.0f});
        }
        data->push_back(std::move(r));
    }
    if (data->empty())
        return {[](Vec2) { return std::numeric_limits<float>::max(); }, {}};
    return {[data = std::shared_ptr<const std::vector<Ring>>(data)](Vec2 p) {
                const auto& rings = *data;
                auto boxDistance2 = [&](const Ring& ring) {
                    const float dx = std::max({ring.bounds.x0 - p.x, 0.0f, p.x - ring.bounds.x1});
                    const float dy = std::max({ring.bounds.y0 - p.y, 0.0f, p.y - ring.bounds.y1});
                    return dx * dx + dy * dy;
                };
                // Start with the ring whose box is nearest, so that the best distance is small
                // early and far rings are skipped.
                size_t first = 0;
                float nearest = std::numeric_limits<float>::max();
                for (size_t r = 0; r < rings.size(); ++r) {
                    const float d2 = boxDistance2(rings[r]);
                    if (d2 < nearest) {
                        nearest = d2;
                        first = r;
                    }
                }
                float best = std::numeric_limits<float>::max();
                bool inside = false;
                for (size_t r = 0; r < rings.size(); ++r) {
                    const Ring& ring = rings[(first + r) % rings.size()];
                    // A ring whose box holds neither the point nor anything nearer than the
                    // best edge so far changes neither the distance nor the parity.
                    const float box2 = boxDistance2(ring);
                    const bool within = box2 == 0;
                    if (!within && box2 >= best)
                        continue;
                    for (const Edge& edge : ring.edges) {
                        const Vec2 a = edge.a, b = edge.b, w = p - a;
                        const Vec2 d = w - edge.e * Clamp01(Dot(w, edge.e) * edge.inverse2);
                        best = std::min(best, Dot(d, d));
                        // Even-odd crossing test along a horizontal ray.
                        if (within && (a.y > p.y) != (b.y > p.y) &&
                            p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                            inside = !inside;
                    }
                }
                const float d = std::sqrt(best);
                return inside ? -d : d;
            },
            PointBounds(all)};
}

Shape Segment(Vec2 a, Vec2 b, float width) {
    return Polyline({a, b}, width);
}

Shape Polyline(std::vector<Vec2> points, float width) {
    const float half = width / 2;
    const Rect bounds = PointBounds(points).Grown(half);
    auto data = std::make_shared<const std::vector<Vec2>>(std::move(points));
    return {[data, half](Vec2 p) {
                const auto& pts = *data;
                float best = Dot(p - pts[0], p - pts[0]);
                for (size_t i = 1; i < pts.size(); ++i)
                    best = std::min(best, SegmentDistance2(p, pts[i - 1], pts[i]));
                return std::sqrt(best) - half;
            },
            bounds};
}

Shape Arc(Vec2 centre, float radius, float from, float to, float width) {
    const float span = NormaliseAngle(to - from);
    const float half = width / 2;
    const Vec2 a = Polar(centre, radius, from), b = Polar(centre, radius, to);
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                const float angle = NormaliseAngle(Atan2(q.y, q.x) - from);
                if (angle <= span)
                    return std::abs(Length(q) - radius) - half;
                return std::min(Length(p - a), Length(p - b)) - half;
            },
            Box(centre, radius + half, radius + half)};
}

Shape Union(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::min(a(p), b(p)); }, Union(a.bounds, b.bounds)};
}

Shape Union(const std::vector<Shape>& shapes) {
    Rect bounds = shapes.front().bounds;
    for (const auto& s : shapes)
        bounds = Union(bounds, s.bounds);
    return {[shapes](Vec2 p) {
                float d = std::numeric_limits<float>::max();
                for (const auto& s : shapes)
                    d = std::min(d, s(p));
                return d;
            },
            bounds};
}

Shape Intersect(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, Intersection(a.bounds, b.bounds)};
}

Shape Subtract(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

Shape Grow(const Shape& s, float d) {
    return {[s, d](Vec2 p) { return s(p) - d; }, s.bounds.Grown(std::max(d, 0.0f))};
}

Shape Outline(const Shape& s, float width) {
    const float half = width / 2;
    return {[s, half](Vec2 p) { return std::abs(s(p)) - half; }, s.bounds.Grown(half)};
}

Shape Translate(const Shape& s, Vec2 offset) {
    return {[s, offset](Vec2 p) { return s(p - offset); }, s.bounds.Moved(offset)};
}

Shape Rotate(const Shape& s, Vec2 pivot, float radians) {
    const Rect b = s.bounds;
    std::vector<Vec2> corners{{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
    for (auto& corner : corners)
        corner = Rotate(corner, pivot, radians);
    const float cosine = Cos(radians), sine = Sin(-radians);
    return {[s, pivot, cosine, sine](Vec2 p) { return s(Rotate(p, pivot, cosine, sine)); },
            PointBounds(corners)};
}

Shape Scale(const Shape& s, Vec2 pivot, float factor) {
    const Rect b = s.bounds;
    const Vec2 p0 = pivot + (Vec2{b.x0, b.y0} - pivot) * factor;
    const Vec2 p1 = pivot + (Vec2{b.x1, b.y1} - pivot) * factor;
    return {[s, pivot, factor](Vec2 p) { return s(pivot + (p - pivot) / factor) * factor; },
            {p0.x, p0.y, p1.x, p1.y}};
}

Shape MirrorX(const Shape& s, float axis) {
    const Rect b = s.bounds;
    return {[s, axis](Vec2 p) {
                return s({2 * axis - p.x, p.y});
            },
            {2 * axis - b.x1, b.y0, 2 * axis - b.x0, b.y1}};
}

Shape Above(const Shape& s, float y) {
    Rect b = s.bounds;
    b.y1 = std::min(b.y1, y);
    return {[s, y](Vec2 p) { return std::max(s(p), p.y - y); }, b};
}

}  // namespace tw::raster

namespace tw::raster {

Shape Bake(const Shape& s, float margin) {
    const Rect area = s.bounds.Grown(margin);
    const int x0 = int(std::floor(area.x0)), y0 = int(std::floor(area.y0));
    const int w = int(std::ceil(area.x1)) - x0 + 1, h = int(std::ceil(area.y1)) - y0 + 1;
    if (w <= 1 || h <= 1 || w > 4096 || h > 4096)
        return s;
    auto grid = std::make_shared<std::vector<float>>(size_t(w) * size_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            (*grid)[size_t(j) * w + i] = s({x0 + i + 0.5f, y0 + j + 0.5f});
    return {[s, grid = std::shared_ptr<const std::vector<float>>(grid), x0, y0, w, h](Vec2 p) {
                const float u = p.x - float(x0) - 0.5f, v = p.y - float(y0) - 0.5f;
                if (u < 0 || v < 0 || u > float(w - 1) || v > float(h - 1))
                    return s(p);
                const int i = std::min(int(u), w - 2), j = std::min(int(v), h - 2);
                const float fu = u - float(i), fv = v - float(j);
                const float* row = grid->data() + size_t(j) * w + i;
                const float top = row[0] + (row[1] - row[0]) * fu;
                const float bottom = row[w] + (row[w + 1] - row[w]) * fu;
                return top + (bottom - top) * fv;
            },
            s.bounds};
}

}  // namespace tw::raster
