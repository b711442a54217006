#include "platform/ui/LayoutGroup.h"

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

void LayoutGroup::Arrange() {
    seen_.clear();
    const bool vertical = axis == Axis::Vertical;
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
