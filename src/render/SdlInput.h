// SDL's mouse, touch and key events as the engine's input: pointer presses, moves and releases
// in design space, the space key, and Escape (or a phone's back key) as the back button.
#pragma once

#include <SDL.h>

#include "render/Viewport.h"

namespace tw::render {

class SdlInput {
public:
    // Where the window is drawn: the viewport in renderer pixels, and renderer pixels per
    // window coordinate (above 1 on high-density screens).
    void SetView(const Viewport& view, float pixelsPerPoint) {
        view_ = view;
        pixelsPerPoint_ = pixelsPerPoint;
    }
    // Queues the event into tw::Input; false when it is not input the game reads.
    bool Feed(const SDL_Event& e);

private:
    Vec2 FromWindow(float x, float y) const;

    Viewport view_;
    float pixelsPerPoint_ = 1;
    bool fingerHeld_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace tw::render
