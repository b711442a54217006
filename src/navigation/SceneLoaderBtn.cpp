/*
 * Stores the chosen level in the play state before asking the scene loader to fade, because
 * LevelLoader later reads the level number from there; the loader is looked up once, in Start.
 */
#include "navigation/SceneLoaderBtn.h"

#include "navigation/SceneLoader.h"
#include "platform/engine/Debug.h"
#include "player/PGameManager.h"

void SceneLoaderBtn::Start() {
    if (tw::GameObject* canvas = tw::FindWithTag("MainCanvas"))
        loader_ = canvas->GetComponent<SceneLoader>();
}

void SceneLoaderBtn::LoadLevel() {
    if (PGameManager* play = PGameManager::instance.get()) {
        play->current_level_id = levelID;
        play->currentLevelNumber = levelnumber;
    }
    if (SceneLoader* loader = loader_.get())
        loader->OnLoad(level_to_load);
    else
        tw::Debug::LogWarning("No scene loader on the main canvas");
}
