// The rectangle transform every object carries: anchors, pivot, position, size, scale, rotation.
#pragma once

#include "platform/engine/Math.h"

namespace tw {

class GameObject;

// Layout follows the usual interface convention: the anchors pick a region of the parent's
// rectangle (0..1 on each axis); sizeDelta is added to that region's size; anchoredPosition
// places the pivot relative to the anchor reference point. Design space has y growing up.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float rotation = 0;  // degrees about the forward (z) axis
    // Degrees about the horizontal (x) axis: the object is seen shortened in height by the
    // turn's cosine, edge-on at 90, whole again at 180 (a card turned over).
    float rotationX = 0;

    // The lower-left corner of the rectangle from the lower-left anchor, and the upper-right
    // corner from the upper-right anchor. Setting one corner keeps the other where it is.
    Vec2 offsetMin() const {
        return {anchoredPosition.x - sizeDelta.x * pivot.x,
                anchoredPosition.y - sizeDelta.y * pivot.y};
    }
    Vec2 offsetMax() const {
        return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
                anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vec2 v) {
        Vec2 now = offsetMin();
        Vec2 d{v.x - now.x, v.y - now.y};
        sizeDelta = {sizeDelta.x - d.x, sizeDelta.y - d.y};
        anchoredPosition.x += d.x * (1 - pivot.x);
        anchoredPosition.y += d.y * (1 - pivot.y);
    }
    void SetOffsetMax(Vec2 v) {
        Vec2 now = offsetMax();
        Vec2 d{v.x - now.x, v.y - now.y};
        sizeDelta = {sizeDelta.x + d.x, sizeDelta.y + d.y};
        anchoredPosition.x += d.x * pivot.x;
        anchoredPosition.y += d.y * pivot.y;
    }

    // Anchors stretched to the whole parent with no margin.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {};
    }
};

// Where an object's local rectangle ([0, size.x] x [0, size.y]) lies in design space:
// world = offset + scale * local. A turn about the horizontal axis shortens the height (drawn
// and pressed alike); rotation about the forward axis is left to drawing and ignored for hit
// tests.
struct Frame {
    Vec2 size;
    Vec2 scale{1, 1};
    Vec2 offset;
    Vec2 ToWorld(Vec2 local) const {
        return {offset.x + scale.x * local.x, offset.y + scale.y * local.y};
    }
    Rect WorldRect() const;
};

// Geometry of an object in design space, computed from its ancestors. Scale of ancestors is
// applied about each ancestor's pivot.
struct Layout {
    // The frame of a child placed by `t` inside its parent's frame.
    static Frame ChildFrame(const Frame& parent, const RectTransform& t);
    // The frame of an object: root objects fill the world's design rectangle.
    static Frame FrameOf(const GameObject* obj);
    // The object's own rectangle, before its own scale.
    static Rect LocalRect(const GameObject* obj);
    // The object's rectangle in design space, with all scales applied.
    static Rect WorldRect(const GameObject* obj);
    // The pivot point in design space.
    static Vec3 WorldPosition(const GameObject* obj);
    // Moves the object so that its pivot lands on the given design-space point.
    static void SetWorldPosition(GameObject* obj, Vec3 world);
    // The product of the scales of the object and its ancestors.
    static Vec2 WorldScale(const GameObject* obj);
};

}  // namespace tw
