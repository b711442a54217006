#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace tw {

void Canvas::Awake() {
    transform().Stretch();
}

float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight) const {
    float lw = std::log2(screenWidth / referenceResolution.x);
    float lh = std::log2(screenHeight / referenceResolution.y);
    return std::pow(2.f, lw + (lh - lw) * matchWidthOrHeight);
}

void CanvasScaler::Apply() {
    World& w = World::Current();
    float s = ScaleFactor(w.screenWidth, w.screenHeight);
    if (s <= 0)
        return;
    w.designRect = {0, 0, w.screenWidth / s, w.screenHeight / s};
}

Vec2 ScrollRect::normalizedPosition() const {
    auto* c = content.get();
    if (!c)
        return {};
    Rect view = Layout::WorldRect(gameObject());
    Rect r = Layout::WorldRect(c);
    auto axis = [](float viewStart, float viewLen, float start, float len) {
        float range = len - viewLen;
        return range <= 0 ? 0.f : std::clamp((viewStart - start) / range, 0.f, 1.f);
    };
    return {axis(view.x, view.w, r.x, r.w), axis(view.y, view.h, r.y, r.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    auto* c = content.get();
    if (!c)
        return;
    Rect view = Layout::WorldRect(gameObject());
    Rect r = Layout::WorldRect(c);
    Vec2 scale = Layout::WorldScale(c->parent());
    if (horizontal && r.w > view.w && scale.x != 0) {
        float want = view.x - std::clamp(p.x, 0.f, 1.f) * (r.w - view.w);
        c->transform.anchoredPosition.x += (want - r.x) / scale.x;
    }
    if (vertical && r.h > view.h && scale.y != 0) {
        float want = view.y - std::clamp(p.y, 0.f, 1.f) * (r.h - view.h);
        c->transform.anchoredPosition.y += (want - r.y) / scale.y;
    }
    Vec2 now = normalizedPosition();
    if (auto* bar = horizontalScrollbar.get())
        bar->SetValue(now.x);
    if (auto* bar = verticalScrollbar.get())
        bar->SetValue(now.y);
    onValueChanged.Invoke(now);
}

void ScrollRect::OnPointerDown(Vec2 p) {
    Selectable::OnPointerDown(p);
    last_ = p;
}

void ScrollRect::OnDrag(Vec2 p) {
    auto* c = content.get();
    if (!c)
        return;
    Vec2 delta = p - last_;
    last_ = p;
    Vec2 scale = Layout::WorldScale(c->parent());
    if (horizontal && scale.x != 0)
        c->transform.anchoredPosition.x += delta.x / scale.x;
    if (vertical && scale.y != 0)
        c->transform.anchoredPosition.y += delta.y / scale.y;
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace tw
