#include "progression/Swipe.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/ui/Graphic.h"

namespace {

constexpr float kReselectDistance = 0.02f;  // of the scroll range, before the selection moves
constexpr float kPanelScale = 1.f, kOtherScale = 0.8f, kDotScale = 1.2f;
constexpr float kRest = 1e-4f;  // closer than this, a value has arrived

// Moves `value` by the fraction `t` of the way to `target`, landing on it once close.
float Approach(float value, float target, float t) {
    float next = value + (target - value) * t;
    return std::fabs(target - next) < kRest ? target : next;
}

void EaseScale(tw::GameObject* obj, float target, float t) {
    tw::Vec3& s = obj->transform.localScale;
    s.x = Approach(s.x, target, t);
    s.y = Approach(s.y, target, t);
}

tw::GameObject* Root(tw::GameObject* obj) {
    while (obj && obj->parent())
        obj = obj->parent();
    return obj;
}

}  // namespace

int Swipe::PanelCount() const {
    tw::ScrollRect* view = scroll.get();
    tw::GameObject* content = view ? view->content.get() : nullptr;
    return content ? static_cast<int>(content->children().size()) : 0;
}

float Swipe::StopOf(int level) const {
    int k = PanelCount();
    return k > 1 ? static_cast<float>(level) / static_cast<float>(k - 1) : 0.f;
}

float Swipe::ScrollValue() const {
    tw::ScrollRect* view = scroll.get();
    return view ? view->normalizedPosition().x : 0.f;
}

void Swipe::SetScrollValue(float v) {
    if (tw::ScrollRect* view = scroll.get())
        view->SetNormalizedPosition({std::clamp(v, 0.f, 1.f), 0});
}

bool Swipe::Settled() const {
    return std::fabs(ScrollValue() - StopOf(current_level)) < 1e-3f && !tw::Input::GetMouseButton();
}

// Every panel as wide as the canvas, side by side on the content, which spans them all.
void Swipe::Arrange() {
    tw::ScrollRect* view = scroll.get();
    tw::GameObject* content = view ? view->content.get() : nullptr;
    if (!content)
        return;
    const float width = tw::Layout::LocalRect(Root(gameObject())).w;
    const auto& panels = content->children();
    const float total = width * static_cast<float>(panels.size());
    tw::RectTransform& c = content->transform;
    if (c.sizeDelta.x != total) {
        c.anchorMin = {0, 0};
        c.anchorMax = {0, 1};
        c.pivot = {0, 0.5f};
        c.sizeDelta.x = total;
    }
    for (size_t i = 0; i < panels.size(); ++i) {
        tw::RectTransform& t = panels[i]->transform;
        t.anchorMin = {0, 0};
        t.anchorMax = {0, 1};
        t.sizeDelta.x = width;
        t.anchoredPosition.x = width * (static_cast<float>(i) + 0.5f);
    }
}

void Swipe::JumpTo(int level) {
    Arrange();
    current_level = std::clamp(level, 0, std::max(PanelCount() - 1, 0));
    SetScrollValue(StopOf(current_level));
}

void Swipe::OnEnable() {
    countPending_ = true;
    JumpTo(total_unlocked_levels - 1);
}

void Swipe::SetTotalUnlocked(int count) {
    total_unlocked_levels = count;
    if (countPending_) {
        countPending_ = false;
        JumpTo(count - 1);
    }
}

void Swipe::SwipeUpdate() {
    Arrange();
    const int k = PanelCount();
    if (k == 0)
        return;
    current_level = std::clamp(current_level, 0, k - 1);
    const float v = std::clamp(ScrollValue(), 0.f, 1.f);
    if (tw::Input::GetMouseButton()) {
        // Measured from where the drag began: between two stops, floor and ceil name both
        // neighbours, and measuring from the moving selection would flip between them.
        if (!dragging_) {
            dragging_ = true;
            dragOrigin_ = current_level;
        }
        const float origin = StopOf(dragOrigin_);
        const float steps = static_cast<float>(k - 1);
        if (v <= origin - kReselectDistance)
            current_level = static_cast<int>(std::floor(v * steps));
        else if (v >= origin + kReselectDistance)
            current_level = static_cast<int>(std::ceil(v * steps));
        else
            current_level = dragOrigin_;
    } else {
        dragging_ = false;
        const float selected = StopOf(current_level);
        if (v != selected)
            SetScrollValue(Approach(v, selected, scroll_smoothing));
    }

    const auto& panels = scroll->content->children();
    for (int i = 0; i < k; ++i)
        EaseScale(panels[i], i == current_level ? kPanelScale : kOtherScale, scroll_smoothing);
    if (tw::GameObject* row = pictureRow.get()) {
        const auto& dots = row->children();
        for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
            const bool on = i == current_level;
            EaseScale(dots[i], on ? kDotScale : kOtherScale, scroll_smoothing);
            if (auto* image = dots[i]->GetComponent<tw::Image>())
                image->color = colors.size() > 1 ? colors[on ? 1 : 0] : image->color;
        }
    }
}
