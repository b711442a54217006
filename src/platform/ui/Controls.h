// Interactive controls: buttons, toggles, sliders, scroll bars and text input. A control
// takes presses only while it, its object and every fade group above it allow it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Graphic.h"

namespace tw {

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable here and not switched off by a fade group above.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    // Pointer hooks, called by the event system.
    virtual void OnPointerDown(Vec2 p);
    virtual void OnPointerUp(Vec2 p);
    virtual void OnDrag(Vec2 p) { (void)p; }
    virtual void OnClick() {}

private:
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    Signal<> onClick;
    void OnClick() override { onClick.Invoke(); }
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    Ref<GameObject> graphic;  // the check mark, shown while on
    Ref<ToggleGroup> group;
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnClick() override;

protected:
    void Start() override;

private:
    bool isOn_ = false;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void Register(Toggle* t);
    void NotifyToggleOn(Toggle* t);
    Toggle* ActiveToggle() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

class Slider : public Selectable {
public:
    // Where the minimum lies: the left edge, or the bottom edge for a bar that rises.
    enum class Direction { LeftToRight, BottomToTop };

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<GameObject> fillRect;    // stretched from the minimum's edge to the value
    Ref<GameObject> handleRect;  // placed at the value
    Signal<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void OnPointerDown(Vec2 p) override;
    void OnDrag(Vec2 p) override;

private:
    void Apply(float v, bool notify);
    void UpdateVisuals();
    float value_ = 0;
};

class Scrollbar : public Selectable {
public:
    float size = 0.2f;  // the handle's share of the track
    bool vertical = false;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void OnDrag(Vec2 p) override;

private:
    float value_ = 0;
};

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    int characterLimit = 0;  // 0: no limit
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    // As if typed and confirmed: value-changed, then end-edit.
    void Type(const std::string& text);

private:
    std::string text_;
};

}  // namespace tw
