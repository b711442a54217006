/*
 * Plays the transition out of a scene and opens the one named in GameManager's nextLevel, after
 * reporting the level start. Start does the per-scene work: a banner in the game scene, an update
 * check in the home scene. The caller must have set nextLevel before the transition ends, because
 * it is read only then.
 */
#include "navigation/LevelLoader.h"

#include <charconv>
#include <optional>

#include "content/SceneName.h"
#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "player/PGameManager.h"
#include "services/GameManager.h"

namespace {

// The app's version as one decimal number ("1.2"); none when it is not written that way.
std::optional<float> AppVersion() {
    std::string text = tw::AppSettings::Get("app.version");
    float version = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
    // The whole text must be consumed: "1.2" gives 1.2, while "1.2.3" stops at the second point
    // and gives none, as does an empty setting.
    if (ec != std::errc() || end != text.data() + text.size()) {
        tw::Debug::LogWarning("The app version \"" + text + "\" is not a decimal number");
        return std::nullopt;
    }
    return version;
}

}  // namespace

void LevelLoader::Start() {
    if (auto* obj = tw::Find("AllList"))
        all = obj->GetComponent<AllLists>();
    if (tw::SceneManager::GetActiveScene().name == SceneName::GameScene && GameManager::Instance)
        GameManager::Instance->ShowBanner();
    if (tw::SceneManager::GetActiveScene().name != SceneName::HomeScene)
        return;
    if (!all || !all->_settings)
        return;
    // An unreadable version gives no value and leaves the panel alone; 1.2 against a wanted 1.3
    // shows it.
    auto version = AppVersion();
    if (version && *version < all->_settings->PlayStoreVersion && iosUpdatePanel)
        iosUpdatePanel->SetActive(true);
}

void LevelLoader::OnUpdateClicked() {
    tw::Browser::Open(tw::AppSettings::Get("store.pageUrl"));
}

void LevelLoader::LoadNextLevel() {
    PGameManager* play = PGameManager::instance.get();
    tw::Analytics::LogLevelStart(play ? play->currentLevelNumber : 0);
    StartCoroutine(LoadLevel());
}

tw::Routine LevelLoader::LoadLevel() {
    if (all)
        all->isFirstLoaded = true;
    // The reference is tested again after every frame, so the wait also ends if the play state is
    // destroyed meanwhile.
    tw::Ref<PGameManager> play = PGameManager::instance;
    while (play && play->first_load)
        co_await tw::NextFrame();
    if (transitions)
        transitions->SetTrigger("Start");
    // Gives the triggered animation one second on screen before the scene is replaced.
    co_await tw::Wait(1.0);
    if (!GameManager::Instance)
        co_return;
    tw::SceneManager::LoadScene(GameManager::Instance->nextLevel);
}
