/*
 * Runs start-up as one coroutine whose stages wait on flags set elsewhere: first the content
 * document, then the language, then the home screen. StartupState records the current step and
 * progress, while LoadingEffect routines move the bar alongside the waits. The order matters,
 * since the profile and language are initialised only after the content has loaded. The last stage
 * opens the home scene either from an asset bundle or through SceneLoaderOnly.
 */
#include "navigation/Loader.h"

#include <cmath>

#include "content/AllLists.h"
#include "content/AssetBundleLoader.h"
#include "content/JsonReader.h"
#include "content/LanguageManager.h"
#include "content/SceneLoaderOnly.h"
#include "content/SceneName.h"
#include "content/StartupState.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Analytics.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"

namespace {

// Rounds to the nearest whole percent: 0.456 becomes 45.6 and shows as "46%".
std::string Percent(float value) {
    return std::to_string(std::lround(value * 100)) + "%";
}

// A fresh installation starts from nothing: no preferences and no stored content document.
void ForgetEarlierInstallation() {
    // The key marks an installation that has started before. It is written at the end of this
    // function, so the wipe happens on the first start and later starts return here.
    if (tw::PlayerPrefs::HasKey("GameOpenCount"))
        return;
    tw::PlayerPrefs::DeleteAll();
    std::string old = JsonReader::ContentFilePath("gameData");
    if (tw::Files::Exists(old)) {
        tw::Debug::Log("Old file found");
        tw::Files::Remove(old);
    }
    tw::PlayerPrefs::SetInt("GameOpenCount", 0);
    tw::PlayerPrefs::Save();
}

}  // namespace

void Loader::Start() {
    StartCoroutine(StartUp());
}

void Loader::ShowProgress(float value) {
    StartupState::Current().progress = value;
    if (auto* bar = loading_slider.get())
        bar->SetValue(value);
    if (auto* label = loaded_text.get())
        label->text = Percent(value);
}

// Ends as soon as the bar is at or past `value`, so it never pulls the bar back. At the default
// smoother of 0.6 the way from 0 to 0.3 takes about half a second; the last step may overshoot by
// up to one frame's movement.
tw::Routine Loader::LoadingEffect(float value) {
    for (;;) {
        tw::Slider* bar = loading_slider.get();
        if (!bar || bar->value() >= value)
            co_return;
        bar->SetValue(bar->value() + smoother * static_cast<float>(tw::Time::deltaTime()));
        StartupState::Current().progress = bar->value();
        if (auto* label = loaded_text.get())
            label->text = Percent(bar->value());
        co_await tw::NextFrame();
    }
}

tw::Routine Loader::StartUp() {
    StartupState& state = StartupState::Current();
    // The state is shared through Current(), so values from an earlier start-up are cleared before
    // anything is reported.
    state = StartupState{};
    ShowProgress(0);
    tw::World::Current().targetFrameRate = 60;
    tw::Analytics::LogAppOpen();
    ForgetEarlierInstallation();
    // Writers killed mid-write (an earlier run, a crash) leave temporary files behind.
    if (int removed = tw::Files::RemoveStaleTemporaries(tw::Paths::DataFolder()))
        tw::Debug::Log("Removed " + std::to_string(removed) + " unfinished temporary files");

    tw::Ref<AllLists> all;
    if (auto* obj = tw::Find("AllList"))
        all = obj->GetComponent<AllLists>();
    tw::Ref<JsonReader> reader = JsonReader::Instance;
    tw::Ref<LanguageManager> language = LanguageManager::Instance;
    tw::Ref<ProfileManager> profiles = ProfileManager::Instance();
    tw::Ref<PGameManager> wallet = PGameManager::Instance();
    // Ending here leaves the step as it was reset above and the home screen unopened.
    if (!all || !reader || !language || !profiles) {
        tw::Debug::LogError(
            "Start-up needs AllList, JsonReader, LanguageManager and ProfileManager in the scene");
        co_return;
    }
    state.step = "content";
    // The reader is initialised before the content source runs, because that source ends in calls
    // on the reader.
    reader->Init();
    if (contentSource)
        contentSource();
    else
        reader->LoadInternalJson();
    // The bar runs beside the wait rather than holding it up: content that arrives early moves
    // start-up on at once, and slow content leaves the bar resting near 30%.
    StartCoroutine(LoadingEffect(0.3f));
    while (all && !all->isFirstLoaded)
        co_await tw::NextFrame();

    state.step = "language";
    // The profile: phase 1 now, phase 2 (which selects the language) as a routine of the
    // wallet manager, so that it goes on into the home screen.
    profiles->Init();
    wallet->StartCoroutine(wallet->Init());
    language->Init();
    StartCoroutine(LoadingEffect(0.6f));
    while (language && !language->isLanguageSet)
        co_await tw::NextFrame();
    if (!language)
        co_return;

    // The language the profile's loading selected: the player's own, or English.
    language->ChangeLangOrEnglish(language->selected_Language ? language->selected_Language->name
                                                              : LanguageManager::kEnglish);
    // Jumps to 100%, which also ends a LoadingEffect still on its way to 0.6 at its next check.
    ShowProgress(1);
    state.step = "home screen";

    if (isLoadAssetBundleScene) {
        AssetBundleLoader::LoadLocalAssetBundle("scene", AssetBundleType::SceneType, [](auto) {
            tw::SceneManager::LoadScene(SceneName::HomeScene);
            StartupState::Current().step = "done";
        });
    } else {
        // The progress callback is empty because the bar already shows 100%.
        StartCoroutine(SceneLoaderOnly::C_LoadScene(
            SceneName::HomeScene, [](float) {},
            [] {
                SceneLoaderOnly::ShowScene();
                StartupState::Current().step = "done";
            }));
    }
}
