// How the simulated network's ads look in the window: a top canvas "AdCanvas" holding the
// banner strips at the bottom edge and the full-screen panel with its title, countdown and
// close control.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/services/ads/AdTypes.h"

namespace tw::detail {

// A strip across the bottom of the screen, `heightPixels` high in screen pixels.
GameObject* MakeBannerStrip(float heightPixels);
// The full-screen panel; `onClose` runs when its close control is pressed.
GameObject* MakeFullScreenPanel(AdFormat format, std::function<void()> onClose);
// Shows the seconds left, or that the ad (and its reward) is done.
void ShowCountdown(GameObject* panel, AdFormat format, double remaining);

}  // namespace tw::detail
