#include "progression/AchievementButton.h"

#include "progression/AchievementManager.h"

void AchievementButton::OnClick() {
    AchievementManager* manager = AchievementManager::Instance();
    if (!manager)
        return;
    if (tw::GameObject* window = manager->achievementPopper.get())
        window->SetActive(true);
    if (tw::Button* tab = manager->newTabButton.get())
        tab->OnClick();
}
