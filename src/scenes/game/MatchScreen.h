// The match of the game screen: the match object with its components and every part of the
// screen they drive, built under the screen's canvas.
#pragma once

#include "platform/engine/World.h"

void BuildMatch(tw::GameObject* canvas);
