// The opponent search, on the home screen before a level and on the game screen before a new
// match: above everything else, hidden until it is shown.
#pragma once

#include "platform/engine/World.h"
#include "scenes/home/HomeEditorData.h"

tw::GameObject* BuildOpponentSearch(const OpponentEditorData& data);
