/*
 * Carries a request for a scene through three steps: OnLoad notes the target in GameManager and
 * starts the fade, and the fade's end calls HandOver. HandOver then passes control to the opponent
 * search or the level loader. Nothing here opens a scene itself, so nextLevel must be set before
 * the hand-over.
 */
#include "navigation/SceneLoader.h"

#include "content/SceneName.h"
#include "navigation/LevelLoader.h"
#include "platform/engine/Debug.h"
#include "services/GameManager.h"
#include "widgets/Overlay.h"

void SceneLoader::OnLoad(int levelnoselected) {
    if (!fadeGroup)
        if (tw::GameObject* obj = tw::Find("Fader"))
            fadeGroup = obj->GetComponent<tw::CanvasGroup>();
    // Starts the fade from fully transparent, whatever alpha the scene left on the group.
    if (tw::CanvasGroup* group = fadeGroup.get())
        group->alpha = 0;
    level_to_load = levelnoselected;
    leaving_ = true;
    if (GameManager* manager = GameManager::Instance.get()) {
        if (levelnoselected == 1)
            manager->nextLevel = SceneName::GameScene;
        else if (levelnoselected == 0)
            manager->nextLevel = SceneName::HomeScene;
    }
    // The fade outlasts this call, so its callback holds a reference it can test in case the
    // component is destroyed first.
    tw::Ref<SceneLoader> self = this;
    overlay::FadeTo(fadeGroup.get(), 1, fadeTime, [self] {
        if (self)
            self->HandOver();
    });
}

// The opponent search finds an opponent and opens the next scene; without one the level
// loader opens it at once.
void SceneLoader::HandOver() {
    if (tw::GameObject* panel = opponentSearchPanel.get()) {
        panel->SetActive(true);
        return;
    }
    tw::Debug::Log("No opponent search: straight on to " +
                   (GameManager::Instance ? GameManager::Instance->nextLevel : std::string("?")));
    tw::GameObject* holder = tw::Find("levelLoader");
    if (auto* loader = holder ? holder->GetComponent<LevelLoader>() : nullptr)
        loader->LoadNextLevel();
    else
        tw::Debug::LogWarning("No level loader to open the next screen");
}
