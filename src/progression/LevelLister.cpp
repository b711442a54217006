#include "progression/LevelLister.h"

#include <algorithm>

#include "navigation/SceneLoaderBtn.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "player/PGameManager.h"
#include "progression/LevelButton.h"

tw::Signal<> LevelLister::LoadOptions;

namespace {

ProfileInfo* Profile() {
    PGameManager* wallet = PGameManager::instance.get();
    return wallet ? wallet->profile_info.get() : nullptr;
}

void SaveProfile() {
    if (PGameManager* wallet = PGameManager::instance.get())
        wallet->SaveGame();
}

const char* ModeName(GameModes mode) {
    return mode == GameModes::Country ? "Country" : "Flag";
}

}  // namespace

void LevelLister::Awake() {
    tw::Ref<LevelLister> self = this;
    tw::Dump::RegisterState("levelLists", [self] {
        if (!self)
            return std::string("null");
        std::string modes;
        for (const LevelOptions& mode : self->levelOptions) {
            std::string entries;
            for (const LevelBtnDetails& e : mode.totalLevels)
                entries += (entries.empty() ? "" : ",") + std::string("{\"id\":") +
                           std::to_string(e.id_no) +
                           ",\"unlocked\":" + (e.unlocked ? "true" : "false") +
                           ",\"brought\":" + (e.brought ? "true" : "false") +
                           ",\"lives\":" + std::to_string(e.left_lives) + "}";
            modes += (modes.empty() ? "" : ",") + std::string("{\"mode\":\"") +
                     ModeName(mode.gameMode) +
                     "\",\"total_unlocked\":" + std::to_string(mode.total_unlocked) +
                     ",\"levels\":[" + entries + "]}";
        }
        return "{\"current\":" + std::to_string(self->current_level_index) + ",\"modes\":[" +
               modes + "]}";
    });
}

void LevelLister::Start() {
    for (LevelOptions& mode : levelOptions)
        mode.total_unlocked = std::max(mode.total_unlocked, 1);
}

SavingButtonDetails* LevelLister::StoredRecord(const SavingButtonDetails& entry) {
    PGameManager* wallet = PGameManager::instance.get();
    ProfileInfo* profile = Profile();
    if (!wallet || !profile)
        return nullptr;
    if (SavingButtonDetails* record = wallet->LevelOptionBtnReturn(entry.id_no))
        return record;
    SavingButtonDetails record;
    record.name = entry.name;
    record.id_no = entry.id_no;
    record.max_score = entry.max_score;
    profile->levelOptions.push_back(record);
    SaveProfile();
    return &profile->levelOptions.back();
}

LevelBtnDetails* LevelLister::Entry(int32_t id_no) {
    for (LevelOptions& mode : levelOptions)
        for (LevelBtnDetails& entry : mode.totalLevels)
            if (entry.id_no == id_no)
                return &entry;
    return nullptr;
}

void LevelLister::Install() {
    StartCoroutine(NullInstallment());
}

tw::Routine LevelLister::NullInstallment() {
    for (size_t m = 0; m < levelOptions.size(); ++m)
        for (size_t i = 0; i < levelOptions[m].totalLevels.size(); ++i) {
            StoredRecord(levelOptions[m].totalLevels[i]);
            co_await tw::NextFrame();
        }
    Installment();
}

void LevelLister::Installment() {
    // Levels open after a completed level, when bought, and when they are the first of a
    // mode; a level once open stays open (only a reset of the game locks levels again).
    if (ProfileInfo* profile = Profile()) {
        auto& records = profile->levelOptions;
        bool changed = false;
        for (size_t i = 0; i < records.size(); ++i) {
            SavingButtonDetails& record = records[i];
            const bool open = (i > 0 && records[i - 1].left_lives > 0) || record.brought ||
                              std::find(first_levels_id.begin(), first_levels_id.end(),
                                        record.id_no) != first_levels_id.end();
            if (open && !record.unlocked) {
                record.unlocked = true;
                changed = true;
            }
        }
        if (changed)
            SaveProfile();
    }
    PGameManager* wallet = PGameManager::instance.get();
    for (LevelOptions& mode : levelOptions) {
        mode.total_unlocked = 1;
        for (size_t i = 1; i < mode.totalLevels.size(); ++i) {
            LevelBtnDetails& entry = mode.totalLevels[i];
            if (const SavingButtonDetails* record =
                    wallet ? wallet->LevelOptionBtnReturn(entry.id_no) : nullptr) {
                entry.left_lives = record->left_lives;
                entry.current_score = record->current_score;
                entry.unlocked = record->unlocked;
            }
            mode.total_unlocked += entry.unlocked ? 1 : 0;
        }
        const int all = static_cast<int>(mode.totalLevels.size());
        if (tw::Image* bar = mode.filler.get())
            bar->fillAmount = all > 0 ? static_cast<float>(mode.total_unlocked) / all : 0.f;
        if (tw::Text* label = mode.unlocked_Text.get())
            label->text = std::to_string(mode.total_unlocked) + " / " + std::to_string(all);
    }
}

void LevelLister::LoadLevelOptions(const std::string& gameMode) {
    LoadOptions.Invoke();
    if (PGameManager* wallet = PGameManager::instance.get()) {
        if (gameMode == "Flag")
            wallet->gameMode = 0;
        else if (gameMode == "Country")
            wallet->gameMode = 2;
    }
    if (levelOptions.empty())
        return;
    current_level_index = 0;
    for (size_t m = 0; m < levelOptions.size(); ++m)
        if (gameMode == ModeName(levelOptions[m].gameMode)) {
            current_level_index = static_cast<int>(m);
            break;
        }
    current_levelOptions = &levelOptions[current_level_index];
    if (tw::GameObject* parent = buttonParent.get())
        for (tw::GameObject* child : parent->children())
            tw::Destroy(child);
    prev_option = {};
    StopCoroutine(building_);
    building_ = StartCoroutine(BuildButtons(current_level_index));
}

tw::Routine LevelLister::BuildButtons(int mode) {
    const size_t count = levelOptions[mode].totalLevels.size();
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            co_await tw::Wait(instantiate_delay);
        LevelBtnDetails& entry = levelOptions[mode].totalLevels[i];
        tw::GameObject* obj = tw::Instantiate(buttonTemplate, buttonParent.get());
        LevelButton* button = obj ? obj->GetComponentInChildren<LevelButton>(true) : nullptr;
        if (!button)
            continue;
        obj->name = entry.name;
        obj->transform.localScale = {1, 1, 1};
        button->lister = this;
        // The buttons count 1, 2, 3 ... down the list.
        if (SceneLoaderBtn* loader = button->sceneLoader.get())
            loader->ChangeLevelNumber(static_cast<int>(i) + 1);
        button->id_no = entry.id_no;
        SavingButtonDetails* record = StoredRecord(entry);
        if (record) {
            entry.left_lives = record->left_lives;
            entry.current_score = record->current_score;
            // A record the level map wrote first keeps its own best score, which the match
            // caps scores at.
            entry.max_score = record->max_score;
        }
        const LevelButton* before = prev_option.get();
        const LevelBtnDetails* previous = before ? before->Details() : nullptr;
        const bool open = i == 0 || (previous && previous->left_lives > 0) ||
                          (record && (record->brought || record->unlocked));
        entry.unlocked = open;
        if (record && record->unlocked != open) {
            record->unlocked = open;
            SaveProfile();
        }
        button->Change();
        prev_option = button;
    }
}
