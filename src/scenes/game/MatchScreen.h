// The match of the game screen: the match object with its components and every part of the
// screen they drive, built under the screen's canvas; the opponent search of a new match is
// handed in.
#pragma once

#include "platform/engine/World.h"

void BuildMatch(tw::GameObject* canvas, tw::GameObject* opponentSearch);
