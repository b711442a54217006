// Two-dimensional colliders on interface objects and ray casts against them, in design space.
// A collider turns, moves and scales with its object and every object above it.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tw {

// A closed polygon in the object's own space: points measured from its pivot, before its
// scale and rotation (an empty outline stands for the object's whole rectangle).
class PolygonCollider2D : public Component {
public:
    std::vector<Vec2> points;

    // The outline in design space as it stands this frame.
    std::vector<Vec2> WorldPoints() const;
    bool OverlapPoint(Vec2 point) const;
};

struct RaycastHit2D {
    PolygonCollider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
    // The nearest collider of an active object along the ray from `origin` in `direction` over
    // `distance`; a collider the ray starts in is hit at distance 0. None when nothing lies
    // on the way.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance);
    // A point of an object's own space (from its pivot) in design space, with the rotations of
    // the object and of every object above it about their pivots.
    static Vec2 ToWorld(const GameObject* obj, Vec2 fromPivot);
};

}  // namespace tw
