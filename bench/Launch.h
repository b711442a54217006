// The game started in a world as the executable starts it: the event system, the scenes and
// the start-up scene, run until the home screen opens.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneList.h"

namespace bench {

// Installs the event system and the scenes and loads the start-up scene; its first frame is
// the world's next.
inline void StartGame(tw::World& world) {
    tw::EventSystem::Install(world);
    RegisterScenes(world);
    world.LoadScene(0);
}

// Starts the game and runs it until the home screen is the active scene, for at most
// `seconds` of game time; false when it did not open by then.
inline bool LaunchToHome(tw::World& world, double seconds) {
    StartGame(world);
    return world.RunUntil([&] { return world.ActiveScene().name == "MainPage"; }, seconds);
}

}  // namespace bench
