#include "player/PGameManager.h"

tw::Ref<PGameManager> PGameManager::instance;

PGameManager* PGameManager::Instance() {
    if (!instance)
        tw::NewObject("PGameManager")->AddComponent<PGameManager>();
    return instance.get();
}

void PGameManager::Awake() {
    tw::KeepSingleInstance(this, instance);
}
