#include "progression/AchievementProgressTracker.h"

#include <string>

#include "progression/AchievementManager.h"

void AchievementProgressTracker::CheckAch() {
    StartCoroutine(Check());
}

tw::Routine AchievementProgressTracker::Check() {
    for (int k = 3; k <= 10; ++k) {
        if (AchievementManager* manager = AchievementManager::Instance();
            manager && manager->lvl_unlocked == k)
            manager->AchievementProgressReceiver(std::to_string(k - 2) + "/0");
        co_await tw::NextFrame();
    }
}
