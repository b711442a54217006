// A sliding pop-up: it slides to the centre when shown, with an optional dimming behind it,
// and slides away to the left, down or up when closed.
#pragma once

#include "platform/engine/Tween.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class UIScaler;

class Popper : public tw::Component {
public:
    // One unit of the scene's world space in design pixels (the camera shows ten units of
    // height); the closed position (-7, 0) lies beyond the left edge.
    static constexpr float kWorldUnit = 192;

    float speed = 0.1f;
    tw::Ref<tw::CanvasGroup> semi_fader;  // the dimming behind the panel; may be missing
    float faderOpacity = 0.5f;
    float faderSpeed = 0.3f;
    bool playAudio = true;
    tw::Ref<UIScaler> uiScaler;

    // Slides to the left and hides.
    void Close();
    // Slides down (or up) by the working screen height and hides.
    void SlideDown();
    void SlideUp();
    // Hides at once in the closed position.
    void CloseReset();
    // Lifts the dimming.
    void FaderOut();

protected:
    void OnEnable() override;
    // A pop-up hidden by other means (a choice that closes it) lifts its dimming too.
    void OnDisable() override;

private:
    bool fadingOut_ = false;  // the dimming is on its way out
    void Leave(tw::Tween tween);
    float ScreenHeight() const;
};
