// The home screen's way into a match until the level map is there: the first run's tutorial
// start and a play control for the level the profile has reached.
#pragma once

#include "platform/engine/World.h"

void BuildMatchEntry(tw::GameObject* canvas);
