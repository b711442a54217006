#include "content/DirectGameLoader.h"

#include "content/AllLists.h"
#include "player/PGameManager.h"

void DirectGameLoader::OpenFirstLevel() {
    if (PGameManager* play = PGameManager::instance.get()) {
        play->current_level_id = 1000;
        play->currentLevelNumber = 0;
        play->gameMode = 0;
    }
    tw::SceneManager::LoadScene(2);
}

void DirectGameLoader::DirectGameLoad() {
    PGameManager* play = PGameManager::instance.get();
    if (!play || !play->first_load)
        return;
    play->first_load = false;
    AllLists* all = nullptr;
    if (auto* obj = tw::Find("AllList"))
        all = obj->GetComponent<AllLists>();
    if (all && all->_settings && all->_settings->loadGameOnFirstLoad == 1)
        OpenFirstLevel();
}

void DirectGameLoader::CheckToLoad(bool apply) {
    if (apply)
        OpenFirstLevel();
}
