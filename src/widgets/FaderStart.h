// Fades its overlay from opaque to clear before the screen's first frame.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class FaderStart : public tw::Component {
public:
    tw::Ref<tw::CanvasGroup> fader;
    float fadeTime = 0.3f;

protected:
    void Start() override;
};
