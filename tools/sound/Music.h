// The two music loops: calm for the home screen, a ticking pulse for the match. Each is a
// whole number of bars rendered round a circle, so its end runs seamlessly into its start.
#pragma once

#include "Signal.h"

namespace tw::sound {

Signal HomeMusic();   // 12 bars at 90 beats a minute: 32 seconds
Signal MatchMusic();  // 16 bars at 120 beats a minute: 32 seconds

}  // namespace tw::sound
