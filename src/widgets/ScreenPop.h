// A scaling pop-up: it grows from half size and fades in when shown, with an optional dimming
// behind it, and shrinks and fades out when closed.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class ScreenPop : public tw::Component {
public:
    float speed = 0.1f;
    bool playAudio = true;
    tw::Ref<tw::CanvasGroup> semi_fader;  // the dimming behind the panel; may be missing
    tw::Ref<tw::CanvasGroup> this_obj;    // the panel's own fade group

    void Close();
    // Lifts the dimming.
    void FaderOut();

protected:
    void OnEnable() override;
};
