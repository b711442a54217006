#include "platform/engine/Physics2D.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/World.h"

namespace tw {
namespace {

Vec2 RotateAbout(Vec2 p, Vec2 pivot, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(r), sn = std::sin(r);
    const Vec2 d = p - pivot;
    return {pivot.x + cs * d.x - sn * d.y, pivot.y + sn * d.x + cs * d.y};
}

Vec2 PivotOf(const Frame& f, const RectTransform& t) {
    return f.ToWorld({t.pivot.x * f.size.x, t.pivot.y * f.size.y});
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where the ray o + t d (0 <= t <= 1) crosses the segment a-b, as t; negative when it does not.
float Crossing(Vec2 o, Vec2 d, Vec2 a, Vec2 b) {
    const Vec2 e = b - a;
    const float denom = Cross(d, e);
    if (std::abs(denom) < 1e-9f)
        return -1;
    const Vec2 ao = a - o;
    const float t = Cross(ao, e) / denom;
    const float u = Cross(ao, d) / denom;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return -1;
    return t;
}

}  // namespace

Vec2 Physics2D::ToWorld(const GameObject* obj, Vec2 fromPivot) {
    const Frame own = Layout::FrameOf(obj);
    const RectTransform& t = obj->transform;
    Vec2 p =
        own.ToWorld({t.pivot.x * own.size.x + fromPivot.x, t.pivot.y * own.size.y + fromPivot.y});
    for (const GameObject* o = obj; o; o = o->parent())
        if (o->transform.rotation != 0)
            p = RotateAbout(p, PivotOf(Layout::FrameOf(o), o->transform), o->transform.rotation);
    return p;
}

std::vector<Vec2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vec2> local = points;
    if (local.empty()) {
        const Rect r = Layout::LocalRect(gameObject());
        const Vec2 pivot{transform().pivot.x * r.w, transform().pivot.y * r.h};
        local = {{-pivot.x, -pivot.y},
                 {r.w - pivot.x, -pivot.y},
                 {r.w - pivot.x, r.h - pivot.y},
                 {-pivot.x, r.h - pivot.y}};
    }
    std::vector<Vec2> out;
    out.reserve(local.size());
    for (Vec2 p : local)
        out.push_back(Physics2D::ToWorld(gameObject(), p));
    return out;
}

bool PolygonCollider2D::OverlapPoint(Vec2 point) const {
    const std::vector<Vec2> poly = WorldPoints();
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    RaycastHit2D best;
    const float length = std::hypot(direction.x, direction.y);
    if (length <= 0 || distance < 0)
        return best;
    const Vec2 d = direction * (distance / length);
    float bestT = std::numeric_limits<float>::max();
    for (const auto& obj : World::Current().AllObjects()) {
        if (!obj->activeInHierarchy() || obj->destroyRequested())
            continue;
        auto* collider = obj->GetComponent<PolygonCollider2D>();
        if (!collider || !collider->enabled())
            continue;
        float t = -1;
        if (collider->OverlapPoint(origin)) {
            t = 0;
        } else {
            const std::vector<Vec2> poly = collider->WorldPoints();
            for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
                const float c = Crossing(origin, d, poly[j], poly[i]);
                if (c >= 0 && (t < 0 || c < t))
                    t = c;
            }
        }
        if (t >= 0 && t < bestT) {
            bestT = t;
            best.collider = collider;
            best.point = origin + d * t;
            best.distance = t * distance;
        }
    }
    return best;
}

}  // namespace tw
