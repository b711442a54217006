// The build list: the game's scenes in build order, each made by its builder.
#pragma once

#include "platform/engine/World.h"

// Registers "Loader", "MainPage" and "GamePage" (build positions 0, 1 and 2), and installs
// the game's ad route targets.
void RegisterScenes(tw::World& world);

void BuildLoaderScene();
void BuildHomeScene();
void BuildGameScene();
