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
    const bool openLevel = all && all->_settings && all->_settings->loadGameOnFirstLoad == 1;
    if (openLevel)
        OpenFirstLevel();
    if (ProfileInfo* profile = play->profile_info.get()) {
        profile->first_load = false;
        if (openLevel)
            play->SaveGame();
    }
}

void DirectGameLoader::CheckToLoad(bool apply) {
    if (apply)
        OpenFirstLevel();
}
