// The screen's scaler: the design resolution 1080 x 1920 for screens smaller than it, the
// screen's own size for larger ones, and the working resolution the slides move by.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class UIScaler : public tw::Component {
public:
    tw::Vec2 def_resolution{1080, 1920};
    tw::Vec2 resolution{};             // working resolution, set before the first frame
    tw::Ref<tw::CanvasScaler> scaler;  // the canvas tagged "MainCanvas" when none is set

    // The working resolution, or the design one before the scaler has started.
    tw::Vec2 Working() const;
    // Sets the reference and working resolutions for the current screen.
    void Apply();

protected:
    void Start() override { Apply(); }
};
