#include "progression/AchievementPrefab.h"

#include "content/LanguageManager.h"
#include "progression/AchievementManager.h"

bool AchievementPrefab::Setup() {
    if (power == 0)
        power = 1;
    if (tw::Text* label = title_text.get())
        label->text = title;
    ShowReward();
    if (tw::GameObject* bar = progress_bar.get())
        bar->SetActive(power > 1);
    ShowProgress();
    completed = progress >= power;
    return completed;
}

void AchievementPrefab::Start() {
    LanguageManager::ChangeLanguage.Connect(this, [this] { ShowReward(); });
    ShowReward();
}

void AchievementPrefab::ShowReward() {
    if (tw::Text* label = reward_text.get())
        label->text = LanguageManager::DisplayText("strAchievementReward", "Reward: {0} coins",
                                                   std::to_string(reward));
}

void AchievementPrefab::ShowProgress() {
    if (tw::Image* fill = filler.get())
        fill->fillAmount = power > 0 ? static_cast<float>(progress) / static_cast<float>(power) : 0;
}

void AchievementPrefab::OnClick() {
    if (AchievementManager* manager = AchievementManager::Instance())
        manager->ViewDescription(description);
}

void AchievementPrefab::AchievementProgress() {
    if (AchievementManager* manager = AchievementManager::Instance())
        manager->Step(*this);
}
