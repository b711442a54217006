#include "platform/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace tw {

bool Selectable::IsInteractable() const {
    if (!interactable || !enabled() || !gameObject()->activeInHierarchy())
        return false;
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>()) {
            if (!g->interactable)
                return false;
            if (g->ignoreParentGroups)
                break;
        }
    }
    return true;
}

void Selectable::OnPointerDown(Vec2) {
    pressed_ = true;
}
void Selectable::OnPointerUp(Vec2) {
    pressed_ = false;
}

// --- Toggle -----------------------------------------------------------------------------

void Toggle::Start() {
    if (group)
        group->Register(this);
    if (graphic)
        graphic->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic)
        graphic->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    if (on && group)
        group->NotifyToggleOn(this);
    onValueChanged.Invoke(on);
}

void Toggle::OnClick() {
    if (isOn_ && group && !group->allowSwitchOff)
        return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t)
            return;
    toggles_.emplace_back(t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    Register(on);
    for (auto& r : toggles_)
        if (auto* t = r.get(); t && t != on && t->isOn())
            t->SetIsOn(false);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& r : toggles_)
        if (auto* t = r.get(); t && t->isOn())
            return t;
    return nullptr;
}

// --- Slider -----------------------------------------------------------------------------

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValue(float v) {
    Apply(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Apply(v, false);
}

void Slider::Apply(float v, bool notify) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool rising = direction == Direction::BottomToTop;
    if (auto* fill = fillRect.get()) {
        fill->transform.anchorMin = {0, 0};
        fill->transform.anchorMax = rising ? Vec2{1, n} : Vec2{n, 1};
        fill->transform.sizeDelta = {0, 0};
        fill->transform.anchoredPosition = {};
    }
    if (auto* handle = handleRect.get()) {
        handle->transform.anchorMin = rising ? Vec2{0, n} : Vec2{n, 0};
        handle->transform.anchorMax = rising ? Vec2{1, n} : Vec2{n, 1};
        (rising ? handle->transform.anchoredPosition.y : handle->transform.anchoredPosition.x) = 0;
    }
}

void Slider::OnPointerDown(Vec2 p) {
    Selectable::OnPointerDown(p);
    OnDrag(p);
}

void Slider::OnDrag(Vec2 p) {
    Rect r = Layout::WorldRect(gameObject());
    const bool rising = direction == Direction::BottomToTop;
    const float length = rising ? r.h : r.w;
    if (length <= 0)
        return;
    const float t = rising ? (p.y - r.y) / length : (p.x - r.x) / length;
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f));
}

// --- Scrollbar --------------------------------------------------------------------------

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.f, 1.f);
    if (v == value_)
        return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Scrollbar::OnDrag(Vec2 p) {
    Rect r = Layout::WorldRect(gameObject());
    float t = vertical ? (r.h > 0 ? (p.y - r.y) / r.h : 0) : (r.w > 0 ? (p.x - r.x) / r.w : 0);
    SetValue(t);
}

// --- InputField -------------------------------------------------------------------------

void InputField::SetText(const std::string& text) {
    std::string t = text;
    if (characterLimit > 0) {
        // Cut at a character boundary of the UTF-8 text.
        size_t chars = 0, i = 0;
        while (i < t.size() && chars < static_cast<size_t>(characterLimit)) {
            unsigned char c = static_cast<unsigned char>(t[i]);
            i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            ++chars;
        }
        t.resize(std::min(i, t.size()));
    }
    if (t == text_)
        return;
    text_ = t;
    if (auto* label = textComponent.get())
        label->text = text_;
    if (auto* ph = placeholder.get())
        ph->SetActive(text_.empty());
    onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& text) {
    SetText(text);
    onEndEdit.Invoke(text_);
}

}  // namespace tw
