// The "levelLoader" object of the home and game screens: the screen transition, and on the
// home screen the panel that asks for an app update.
#pragma once

#include "navigation/LevelLoader.h"

// On a canvas of its own above the screen's others; the update panel is under the curtain.
LevelLoader* BuildLevelLoader(bool withUpdatePanel);
