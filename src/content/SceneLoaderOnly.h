// Loads a scene in the background and lets it activate once it is ready.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/World.h"

struct SceneLoaderOnly {
    static std::shared_ptr<tw::AsyncOperation> asyncG;  // the pending load
    static float progress;                              // the last progress reading, 0 to 1

    // A routine: waits a frame, starts loading `sceneName` with activation held, reads the
    // progress once a frame (passing each reading on) until the load waits for activation,
    // then allows it and calls `OnSceneLoaded`. Both callbacks may be empty.
    static tw::Routine C_LoadScene(std::string sceneName,
                                   std::function<void(float)> OnLoadingProgressChanged = {},
                                   std::function<void()> OnSceneLoaded = {});
    // Lets the pending load activate its scene.
    static void ShowScene();
};
