#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace tw {

LayoutGroup::Seen LayoutGroup::SeenOf(GameObject* child) const {
    const RectTransform& t = child->transform;
    return {child, t.sizeDelta, childScale ? Vec2{t.localScale.x, t.localScale.y} : Vec2{1, 1}};
}

void LayoutGroup::Update() {
    const auto& children = gameObject()->children();
    size_t i = 0;
    bool same = true;
    for (GameObject* child : children) {
        if (!child->activeSelf() || child->destroyRequested())
            continue;
        if (i >= seen_.size() || !(seen_[i] == SeenOf(child))) {
            same = false;
            break;
        }
        ++i;
    }
    if (!same || i != seen_.size())
        Arrange();
}

void LayoutGroup::ArrangeGrid() {
    float total = padding;
    for (size_t row = 0; row < seen_.size(); row += static_cast<size_t>(columns)) {
        const size_t end = std::min(seen_.size(), row + static_cast<size_t>(columns));
        float height = 0, width = 0;
        for (size_t i = row; i < end; ++i) {
            height = std::max(height, seen_[i].size.y);
            width += seen_[i].size.x + (i > row ? spacing : 0);
        }
        float x = -width / 2;
        for (size_t i = row; i < end; ++i) {
            RectTransform& t = seen_[i].obj->transform;
            t.anchorMin.y = t.anchorMax.y = 1.f;
            t.anchorMin.x = t.anchorMax.x = 0.5f;
            t.anchoredPosition.x = x + seen_[i].size.x / 2;
            t.anchoredPosition.y = -(total + height / 2);
            x += seen_[i].size.x + spacing;
        }
        total += height + (end < seen_.size() ? spacing : 0);
    }
    if (fitContent)
        gameObject()->transform.sizeDelta.y = total + padding;
}

void LayoutGroup::Arrange() {
    seen_.clear();
    const bool vertical = axis == Axis::Vertical;
    if (vertical && columns > 1) {
        for (GameObject* child : gameObject()->children())
            if (child->activeSelf() && !child->destroyRequested())
                seen_.push_back(SeenOf(child));
        ArrangeGrid();
        return;
    }
    float total = 0;
    for (GameObject* child : gameObject()->children()) {
        if (!child->activeSelf() || child->destroyRequested())
            continue;
        const Seen& s = seen_.emplace_back(SeenOf(child));
        total += vertical ? s.size.y * s.scale.y : s.size.x * s.scale.x;
    }
    if (!seen_.empty())
        total += spacing * static_cast<float>(seen_.size() - 1);
    total += 2 * padding;

    RectTransform& own = gameObject()->transform;
    if (fitContent) {
        if (vertical)
            own.sizeDelta.y = total;
        else
            own.sizeDelta.x = total;
    }
    // Positions run from the leading edge (top, or left) of the object's rectangle.
    const bool start = align == Align::Start;
    float at = start ? padding : -total / 2 + padding;
    for (const Seen& s : seen_) {
        RectTransform& t = s.obj->transform;
        const float length = vertical ? s.size.y * s.scale.y : s.size.x * s.scale.x;
        if (vertical) {
            t.anchorMin.y = t.anchorMax.y = start ? 1.f : 0.5f;
            t.anchoredPosition.y = -(at + length / 2);
        } else {
            t.anchorMin.x = t.anchorMax.x = start ? 0.f : 0.5f;
            t.anchoredPosition.x = at + length / 2;
        }
        at += length + spacing;
    }
}

}  // namespace tw
