// The full-screen overlay fades of the screens: an overlay catches presses while it is not
// clear, so that nothing is pressed twice while a screen changes.
#pragma once

#include <functional>

#include "platform/ui/Canvas.h"

namespace overlay {

// Fades the overlay to `alpha` with ease-in, exponential; `done` follows (may be empty).
// Without an overlay, `done` runs at once.
void FadeTo(tw::CanvasGroup* group, float alpha, float time, std::function<void()> done);

}  // namespace overlay
