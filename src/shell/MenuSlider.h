// Slides whole panels in from the side and out to the left or right, with an overshoot.
#pragma once

#include "platform/engine/World.h"
#include "shell/SoundEffects.h"

class UIScaler;

class MenuSlider : public tw::Component {
public:
    float animationSpeed = 0.5f;
    tw::Ref<UIScaler> uiScaler;
    tw::Ref<tw::GameObject> lastSlidIn, lastSlidOut;

    // Shows the panel and slides it to the centre (sound bigSlide_in, or bigSlide_out for a
    // level panel).
    void SlideInMenu(tw::GameObject* gObj);
    void SlideInLevel(tw::GameObject* gObj);
    // Slides the panel out by the working screen width, then hides it.
    void SlideLeft(tw::GameObject* gObj);
    void SlideRight(tw::GameObject* gObj);

private:
    void SlideIn(tw::GameObject* gObj, SoundEffects sound);
    void SlideOut(tw::GameObject* gObj, float direction);
};
