// Canvases, their scaler, fade groups, clipping masks, scroll views and plain pointer
// receivers.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Controls.h"

namespace tw {

// A root of the interface: fills the screen; higher sorting orders draw on top.
class Canvas : public Component {
public:
    int sortingOrder = 0;

protected:
    void Awake() override;
};

// Sizes the canvas from the screen: the design resolution is scaled to the screen by a blend
// of width and height matching (0: match width, 1: match height, blended in log space).
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;

    float ScaleFactor(int screenWidth, int screenHeight) const;
    void Apply();

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
};

// Opacity and input switches for a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Children outside this object's rectangle are neither drawn nor pressed.
class RectMask : public Component {};

// Receives raw pointer presses and drags on its rectangle (cards, swipes, tap-anywhere).
class PointerHandler : public Selectable {
public:
    Signal<Vec2> onDown, onUp, onDrag;
    Signal<> onClick;
    void OnPointerDown(Vec2 p) override {
        Selectable::OnPointerDown(p);
        onDown.Invoke(p);
    }
    void OnPointerUp(Vec2 p) override {
        Selectable::OnPointerUp(p);
        onUp.Invoke(p);
    }
    void OnDrag(Vec2 p) override { onDrag.Invoke(p); }
    void OnClick() override { onClick.Invoke(); }
};

// A scroll view: drags move `content` inside the viewport (this object's rectangle).
class ScrollRect : public Selectable {
public:
    Ref<GameObject> content;
    bool horizontal = false, vertical = true;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    Signal<Vec2> onValueChanged;

    // 0..1 on each axis: (0, 0) left and bottom, (1, 1) right and top.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    void OnPointerDown(Vec2 p) override;
    void OnDrag(Vec2 p) override;

private:
    Vec2 last_;
};

}  // namespace tw
