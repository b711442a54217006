// A full-screen fade between two sets of objects: the overlay darkens, the first set hides,
// the second shows, and the overlay clears.
#pragma once

#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class Fader : public tw::Component {
public:
    tw::Ref<tw::CanvasGroup> fader;  // the overlay
    float fadeTime = 0.3f;
    std::vector<tw::Ref<tw::GameObject>> currentCanvas;  // hidden at the dark point
    std::vector<tw::Ref<tw::GameObject>> nextCanvas;     // shown at the dark point

    void OnLoad();
};
