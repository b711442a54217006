#include "shell/StorageNotices.h"

#include "platform/io/Storage.h"
#include "progression/AchievementManager.h"
#include "shell/SceneLoader.h"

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
        messages->ViewDescription(*notice);
}
