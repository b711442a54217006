#include "shell/SceneLoader.h"

#include "content/SceneName.h"
#include "platform/engine/Debug.h"
#include "player/PGameManager.h"
#include "shell/GameManager.h"
#include "shell/Overlay.h"

void SceneLoader::OnLoad(int levelnoselected) {
    if (!fadeGroup)
        if (tw::GameObject* obj = tw::Find("Fader"))
            fadeGroup = obj->GetComponent<tw::CanvasGroup>();
    if (tw::CanvasGroup* group = fadeGroup.get())
        group->alpha = 0;
    level_to_load = levelnoselected;
    if (GameManager* manager = GameManager::Instance.get()) {
        if (levelnoselected == 1)
            manager->nextLevel = SceneName::GameScene;
        else if (levelnoselected == 0)
            manager->nextLevel = SceneName::HomeScene;
    }
    tw::Ref<SceneLoader> self = this;
    overlay::FadeTo(fadeGroup.get(), 1, fadeTime, [self] {
        if (!self)
            return;
        if (tw::GameObject* panel = self->opponentSearchPanel.get())
            panel->SetActive(true);
        else
            tw::Debug::LogWarning("No opponent search panel to go on to the next screen");
    });
}

void SceneLoader::BeginMultiplayer() {
    if (PGameManager* play = PGameManager::instance.get()) {
        play->currentLevelNumber = 0;
        play->gameMode = 1;
    }
    OnLoad(1);
}
