#include "progression/LevelPannelPrefab.h"

#include <string>

#include "progression/AchievementManager.h"

namespace {

void Report(int level, const char* suffix) {
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->AchievementProgressReceiver(std::to_string(level) + suffix);
}

}  // namespace

void LevelPannelPrefab::Initialize(bool unlocked) {
    if (unlocked)
        if (tw::GameObject* lock = lock_indicator.get())
            lock->SetActive(false);
    Report(LevelNumber(), "/1000");
}

void LevelPannelPrefab::CompletedCheck(bool completed) {
    if (completed)
        if (tw::GameObject* mark = completion_indicator.get(); mark && !mark->activeSelf())
            mark->SetActive(true);
    Report(LevelNumber(), "/2000");
}
