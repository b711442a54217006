#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace tw {

Rect Frame::WorldRect() const {
    Vec2 a = ToWorld({0, 0});
    Vec2 b = ToWorld(size);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

namespace {

// The pivot's place in the parent's local space.
Vec2 PivotInParent(const Frame& parent, const RectTransform& t) {
    float ax0 = t.anchorMin.x * parent.size.x, ax1 = t.anchorMax.x * parent.size.x;
    float ay0 = t.anchorMin.y * parent.size.y, ay1 = t.anchorMax.y * parent.size.y;
    return {ax0 + (ax1 - ax0) * t.pivot.x + t.anchoredPosition.x,
            ay0 + (ay1 - ay0) * t.pivot.y + t.anchoredPosition.y};
}

Vec2 SizeIn(const Frame& parent, const RectTransform& t) {
    return {(t.anchorMax.x - t.anchorMin.x) * parent.size.x + t.sizeDelta.x,
            (t.anchorMax.y - t.anchorMin.y) * parent.size.y + t.sizeDelta.y};
}

Frame RootFrame() {
    Frame f;
    if (World::HasCurrent()) {
        Rect r = World::Current().designRect;
        f.size = {r.w, r.h};
        f.offset = {r.x, r.y};
    } else {
        f.size = {1080, 1920};
    }
    return f;
}

// The share of its height an object turned about the horizontal axis still shows.
float TurnedHeight(float degrees) {
    return degrees == 0 ? 1.f : std::abs(std::cos(degrees * 3.14159265f / 180.f));
}

}  // namespace

Frame Layout::ChildFrame(const Frame& parent, const RectTransform& t) {
    Frame f;
    f.size = SizeIn(parent, t);
    Vec2 pivotPos = PivotInParent(parent, t);
    Vec2 s{t.localScale.x, t.localScale.y * TurnedHeight(t.rotationX)};
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    Vec2 corner{pivotPos.x - t.pivot.x * f.size.x * s.x, pivotPos.y - t.pivot.y * f.size.y * s.y};
    f.offset = parent.ToWorld(corner);
    return f;
}

Frame Layout::FrameOf(const GameObject* obj) {
    if (!obj)
        return RootFrame();
    if (!obj->parent())
        return ChildFrame(RootFrame(), obj->transform);
    return ChildFrame(FrameOf(obj->parent()), obj->transform);
}

Rect Layout::LocalRect(const GameObject* obj) {
    Frame f = FrameOf(obj);
    return {0, 0, f.size.x, f.size.y};
}

Rect Layout::WorldRect(const GameObject* obj) {
    return FrameOf(obj).WorldRect();
}

Vec3 Layout::WorldPosition(const GameObject* obj) {
    Frame parent = FrameOf(obj->parent());
    Vec2 p = parent.ToWorld(PivotInParent(parent, obj->transform));
    return {p.x, p.y, obj->transform.anchoredPosition.z};
}

void Layout::SetWorldPosition(GameObject* obj, Vec3 world) {
    Frame parent = FrameOf(obj->parent());
    auto& t = obj->transform;
    Vec2 local{parent.scale.x != 0 ? (world.x - parent.offset.x) / parent.scale.x : 0,
               parent.scale.y != 0 ? (world.y - parent.offset.y) / parent.scale.y : 0};
    Vec2 current = PivotInParent(parent, t);
    t.anchoredPosition.x += local.x - current.x;
    t.anchoredPosition.y += local.y - current.y;
    t.anchoredPosition.z = world.z;
}

Vec2 Layout::WorldScale(const GameObject* obj) {
    return FrameOf(obj).scale;
}

}  // namespace tw
