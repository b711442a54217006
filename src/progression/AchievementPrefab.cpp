#include "progression/AchievementPrefab.h"

#include "content/LanguageManager.h"
#include "progression/AchievementManager.h"

bool AchievementPrefab::Setup() {
    if (power == 0)
        power = 1;
    ShowTexts();
    if (tw::GameObject* bar = progress_bar.get())
        bar->SetActive(power > 1);
    ShowProgress();
    completed = progress >= power;
    return completed;
}

void AchievementPrefab::Start() {
    LanguageManager::ChangeLanguage.Connect(this, [this] { ShowTexts(); });
    ShowTexts();
}

std::string AchievementPrefab::ShownTitle() const {
    if (titleKey.empty())
        return title;
    return LanguageManager::DisplayText(titleKey, title, {LanguageManager::PlaceText(titleValue)});
}

std::string AchievementPrefab::ShownDescription() const {
    if (titleKey.empty())
        return description;
    return LanguageManager::DisplayText(titleKey + "Desc", description,
                                        {LanguageManager::PlaceText(titleValue)});
}

void AchievementPrefab::ShowTexts() {
    if (tw::Text* label = title_text.get())
        label->text = ShownTitle();
    if (tw::Text* label = reward_text.get())
        label->text = LanguageManager::DisplayText("strAchievementReward", "Reward: {0} coins",
                                                   {std::to_string(reward)});
}

void AchievementPrefab::ShowProgress() {
    if (tw::Image* fill = filler.get())
        fill->fillAmount = power > 0 ? static_cast<float>(progress) / static_cast<float>(power) : 0;
}

void AchievementPrefab::OnClick() {
    if (AchievementManager* manager = AchievementManager::Instance())
        manager->ViewDescription(ShownDescription());
}

void AchievementPrefab::AchievementProgress() {
    if (AchievementManager* manager = AchievementManager::Instance())
        manager->Step(*this);
}
