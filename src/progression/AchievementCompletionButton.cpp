#include "progression/AchievementCompletionButton.h"

#include "progression/AchievementManager.h"

void AchievementCompletionButton::Progress() {
    if (AchievementManager* manager = AchievementManager::Instance())
        manager->AchievementProgressReceiver(id);
}
