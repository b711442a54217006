#include "shell/StorageNotices.h"

#include "platform/io/Storage.h"
#include "progression/AchievementManager.h"

void StorageNotices::Update() {
    AchievementManager* messages = AchievementManager::Instance();
    if (!messages)
        return;
    if (tw::GameObject* line = messages->achievementDescription_object.get();
        line && line->activeSelf())
        return;
    if (auto notice = tw::Storage::TakeNotice())
        messages->ViewDescription(*notice);
}
