#include "widgets/FaderStart.h"

#include "widgets/Overlay.h"

void FaderStart::Start() {
    if (tw::CanvasGroup* group = fader.get()) {
        group->alpha = 1;
        overlay::FadeTo(group, 0, fadeTime, nullptr);
    }
}
