#include "progression/LevelButton.h"

#include "content/LanguageManager.h"
#include "navigation/SceneLoaderBtn.h"
#include "platform/engine/Debug.h"
#include "player/PGameManager.h"
#include "progression/AchievementManager.h"
#include "progression/LevelLister.h"
#include "progression/NextLevel.h"
#include "services/GameManager.h"
#include "services/UiSounds.h"

namespace {

SavingButtonDetails* Stored(int32_t id_no) {
    PGameManager* wallet = PGameManager::instance.get();
    return wallet ? wallet->LevelOptionBtnReturn(id_no) : nullptr;
}

}  // namespace

void LevelButton::Awake() {
    tw::Ref<LevelButton> self = this;
    LevelLister::LoadOptions.Connect(gameObject(), [self] {
        if (self)
            self->Change();
    });
}

void LevelButton::OnEnable() {
    StartCoroutine(ReportAchievement());
}

LevelBtnDetails* LevelButton::Details() const {
    LevelLister* list = lister.get();
    return list ? list->Entry(id_no) : nullptr;
}

tw::Routine LevelButton::ReportAchievement() {
    co_await tw::Until([this] { return id_no > 0; });
    const LevelBtnDetails* entry = Details();
    if (id_no == 1000 || id_no == 2000 || !entry || !entry->unlocked)
        co_return;
    const std::string id = id_no < 2000 ? std::to_string(id_no - 1000) + "/1000"
                                        : std::to_string(id_no - 2000) + "/2000";
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->AchievementProgressReceiver(id);
}

void LevelButton::Change() {
    LevelBtnDetails* entry = Details();
    if (!entry)
        return;
    if (SceneLoaderBtn* loader = sceneLoader.get())
        loader->levelID = id_no;
    if (tw::Button* b = button.get())
        b->interactable = entry->unlocked;
    if (const SavingButtonDetails* record = Stored(id_no))
        entry->brought = record->brought;
    const bool open = entry->unlocked || entry->brought;
    if (tw::GameObject* preview = openPreview.get())
        preview->SetActive(open);
    if (tw::GameObject* preview = lockedPreview.get())
        preview->SetActive(!open);
    if (tw::Image* image = picture.get())
        image->sprite = entry->profile_picture;
    if (tw::Text* label = nameText.get())
        label->text = LanguageManager::PlaceName(entry->name);
    if (tw::Text* label = scoreText.get())
        label->text =
            std::to_string(entry->current_score) + " / " + std::to_string(entry->max_score);
    if (tw::Image* bar = hearts.get())
        bar->fillAmount = static_cast<float>(entry->left_lives) / 3.f;
}

void LevelButton::Play() {
    const LevelBtnDetails* entry = Details();
    SceneLoaderBtn* loader = sceneLoader.get();
    LevelLister* list = lister.get();
    if (!entry || !entry->unlocked || !loader || !list || !list->current_levelOptions)
        return;
    const auto& levels = list->current_levelOptions->totalLevels;
    NextLevel::NextLevelIndex = 0;
    NextLevel::CurrentLevelIndex = 1000 + (id_no - 1000) % 1000;
    NextLevel::MaxLevelIndex = 1000 + static_cast<int>(levels.size());
    NextLevel::CurrentLevelCoinCost = NextLevel::NextLevelCoinCost = 0;
    NextLevel::NextLevelGemValue = 0;
    NextLevel::TotalRewardCoin = NextLevel::TotalGemReward = 0;
    NextLevel::IsNextLevelUnlocked = false;
    for (size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].id_no == id_no)
            NextLevel::IsNextLevelUnlocked = levels[i + 1].unlocked;
    if (GameManager* manager = GameManager::Instance.get())
        manager->current_level_name = entry->name;
    loader->LoadLevel();
}

void LevelButton::Unlock() {
    PGameManager* wallet = PGameManager::instance.get();
    if (!wallet)
        return;
    wallet->lvl_btn_toUnlock = gameObject();
    LevelLister* list = lister.get();
    if (tw::GameObject* question = list ? list->unlockConfirmation.get() : nullptr) {
        question->SetActive(true);
        question->SetAsLastSibling();
    }
}

void LevelButton::WatchVideoAd() {
    const SavingButtonDetails* record = Stored(id_no);
    if (record && record->unlocked)
        return;
    uisound::Play(SoundEffects::error);
    GameManager* manager = GameManager::Instance.get();
    if (!manager) {
        tw::Debug::LogWarning("No game manager to show the level's advert");
        return;
    }
    manager->ShowRewarded(ad::LevelUnlockVideoAd{this});
}

void LevelButton::Buy() {
    LevelBtnDetails* entry = Details();
    SavingButtonDetails* record = Stored(id_no);
    if (entry)
        entry->brought = true;
    if (record) {
        record->brought = true;
        record->unlocked = true;
    }
    PGameManager* wallet = PGameManager::instance.get();
    if (wallet)
        wallet->SaveGame();
    LevelLister* list = lister.get();
    if (!list)
        return;
    if (wallet && wallet->gameMode == 0)
        list->LoadLevelOptions("Flag");
    else if (wallet && wallet->gameMode == 2)
        list->LoadLevelOptions("Country");
    list->Install();
}
