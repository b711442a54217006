#include "content/SceneLoaderOnly.h"

#include <algorithm>

#include "platform/engine/Debug.h"

std::shared_ptr<tw::AsyncOperation> SceneLoaderOnly::asyncG;
float SceneLoaderOnly::progress = 0;

tw::Routine SceneLoaderOnly::C_LoadScene(std::string sceneName,
                                         std::function<void(float)> OnLoadingProgressChanged,
                                         std::function<void()> OnSceneLoaded) {
    co_await tw::NextFrame();
    auto scenes = tw::World::Current().BuildList();
    if (std::find(scenes.begin(), scenes.end(), sceneName) == scenes.end()) {
        tw::Debug::LogError("Cannot load the scene " + sceneName + ": not in the build list");
        co_return;
    }
    asyncG = tw::SceneManager::LoadSceneAsync(sceneName);
    asyncG->allowSceneActivation = false;
    // A load that waits for activation holds at 0.9.
    while (asyncG->progress < 1) {
        progress = asyncG->progress;
        if (OnLoadingProgressChanged)
            OnLoadingProgressChanged(progress);
        if (progress >= 0.9f) {
            progress = 1;
            asyncG->allowSceneActivation = true;
            break;
        }
        co_await tw::NextFrame();
    }
    if (OnSceneLoaded)
        OnSceneLoaded();
}

void SceneLoaderOnly::ShowScene() {
    if (asyncG)
        asyncG->allowSceneActivation = true;
}
