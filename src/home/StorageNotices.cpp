#include "home/StorageNotices.h"

#include "content/LanguageManager.h"
#include "navigation/SceneLoader.h"
#include "platform/io/Storage.h"
#include "progression/AchievementManager.h"

namespace {

// A notice of the storage in the chosen language.
std::string Shown(const std::string& notice) {
    struct Worded {
        const char* english;
        const char* key;
    };
    for (const Worded& w : {Worded{"Save file unreadable; kept aside.", "strSaveUnreadable"},
                            Worded{"Progress cannot be saved!", "strCannotSave"},
                            Worded{"Progress is saved again.", "strSavedAgain"}})
        if (notice == w.english)
            return LanguageManager::DisplayText(w.key, notice);
    return notice;
}

}  // namespace

void StorageNotices::Update() {
    AchievementManager* messages = AchievementManager::Instance();
    if (!messages)
        return;
    if (tw::GameObject* line = messages->achievementDescription_object.get();
        line && line->activeSelf())
        return;
    // A home screen on its way into a match (the first run goes at once) is covered by the
    // opponent search: notices wait until the player is back.
    if (SceneLoader* loader = tw::FindObjectOfType<SceneLoader>(); loader && loader->Leaving())
        return;
    if (auto notice = tw::Storage::TakeNotice())
        messages->ViewDescription(Shown(*notice));
}
