#include "progression/AchievementManager.h"

#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "platform/text/Utf8.h"
#include "player/PGameManager.h"
#include "progression/AchievementNotifier.h"
#include "services/UiSounds.h"

tw::Ref<AchievementManager> AchievementManager::instance;

namespace {

ProfileInfo* Profile() {
    PGameManager* wallet = PGameManager::instance.get();
    return wallet ? wallet->profile_info.get() : nullptr;
}

// The first two numbers of an id or of a stored entry; false when it has fewer.
bool Pair(const std::string& text, int& a, int& b) {
    size_t slash = text.find('/');
    if (slash == std::string::npos)
        return false;
    try {
        size_t used = 0;
        a = std::stoi(text.substr(0, slash), &used);
        if (used != slash)
            return false;
        std::string rest = text.substr(slash + 1);
        b = std::stoi(rest, &used);
        return used == rest.size() || rest[used] == '/';
    } catch (const std::exception&) {
        return false;
    }
}

std::string DumpState(const AchievementManager& m) {
    std::string out = "{\"lvl_unlocked\":" + std::to_string(m.lvl_unlocked) + ",\"entries\":[";
    bool first = true;
    for (AchievementPrefab* e : m.Entries()) {
        out += first ? "" : ",";
        first = false;
        out += "{\"id\":" + tw::Dump::Quote(e->id) +
               ",\"progress\":" + std::to_string(e->progress) +
               ",\"power\":" + std::to_string(e->power) +
               ",\"completed\":" + (e->completed ? "true" : "false") + "}";
    }
    return out + "]}";
}

}  // namespace

namespace {

// Reports made while no manager was there (on the game screen), oldest first.
std::vector<std::string>& PendingReports() {
    static std::vector<std::string> pending;
    return pending;
}

}  // namespace

void AchievementManager::Awake() {
    instance = this;
    tw::Ref<AchievementManager> self = this;
    tw::Dump::RegisterState("achievements",
                            [self] { return self ? DumpState(*self) : std::string("null"); });
}

void AchievementManager::OnDestroy() {
    if (savePending_) {
        savePending_ = false;
        if (PGameManager* wallet = PGameManager::instance.get())
            wallet->SaveGame();
    }
}

std::vector<AchievementPrefab*> AchievementManager::Entries() const {
    std::vector<AchievementPrefab*> out;
    for (const auto& e : entries_)
        if (AchievementPrefab* entry = e.get())
            out.push_back(entry);
    return out;
}

AchievementPrefab* AchievementManager::FindEntry(const std::string& id) const {
    for (const auto& e : entries_)
        if (AchievementPrefab* entry = e.get(); entry && entry->id == id)
            return entry;
    return nullptr;
}

void AchievementManager::ClearLists() {
    for (const auto& e : entries_)
        if (AchievementPrefab* entry = e.get())
            tw::Destroy(entry->gameObject());
    entries_.clear();
}

void AchievementManager::MaxLevelReached(int total_unlocked) {
    ClearLists();
    lvl_unlocked = total_unlocked;
    max_lvl_reached = total_unlocked;
    LoadAchievementStatus();
}

void AchievementManager::LoadAchievementStatus() {
    ClearLists();
    ProfileInfo* profile = Profile();
    const std::vector<std::string> empty;
    const std::vector<std::string>& stored = profile ? profile->completed_achievements : empty;
    const int levels = std::min<int>(lvl_unlocked, static_cast<int>(all_achievements_flag.size()));
    for (int level = 0; level < levels; ++level) {
        for (const AchievementDetail& def : all_achievements_flag[level].achievementDetail) {
            int a = 0, b = 0;
            if (!Pair(def.id, a, b)) {
                tw::Debug::LogWarning("Achievement id \"" + def.id + "\" is not two numbers");
                continue;
            }
            tw::GameObject* obj = tw::Instantiate(achievementPrefab, newParent.get());
            AchievementPrefab* entry =
                obj ? obj->GetComponentInChildren<AchievementPrefab>(true) : nullptr;
            if (!entry)
                continue;
            obj->transform.localScale = {1, 1, 1};
            entry->id = def.id;
            entry->title = def.title;
            entry->titleKey = def.titleKey;
            entry->titleValue = def.titleValue;
            entry->description = def.description;
            entry->reward = def.reward;
            entry->power = def.power;
            if (tw::Image* icon = entry->icon.get())
                icon->sprite = def.spr;
            for (size_t i = 0; i < stored.size(); ++i) {
                int sa = 0, sb = 0, sp = 0;
                if (PGameManager::GetIds(stored[i], sa, sb, sp) && sa == a && sb == b) {
                    entry->saved = true;
                    entry->saved_index = static_cast<int>(i);
                    entry->progress = sp;
                    break;
                }
            }
            entries_.emplace_back(entry);
            if (entry->Setup()) {
                if (tw::GameObject* list = completedParent.get())
                    obj->SetParent(list);
                obj->SetAsFirstSibling();
            }
        }
    }
    UpdateEmptyIndicators();
    std::vector<std::string> reports;
    reports.swap(PendingReports());
    for (const std::string& id : reports)
        AchievementProgressReceiver(id);
}

void AchievementManager::UpdateEmptyIndicators() {
    bool anyNew = false, anyCompleted = false;
    for (AchievementPrefab* e : Entries())
        (e->completed ? anyCompleted : anyNew) = true;
    if (tw::GameObject* o = newEmptyIndicator.get())
        o->SetActive(!anyNew);
    if (tw::GameObject* o = completedEmptyIndicator.get())
        o->SetActive(!anyCompleted);
}

void AchievementManager::Report(const std::string& id) {
    if (AchievementManager* manager = Instance())
        manager->AchievementProgressReceiver(id);
    else
        PendingReports().push_back(id);
}

void AchievementManager::AchievementProgressReceiver(const std::string& id) {
    for (const auto& e : entries_)
        if (AchievementPrefab* entry = e.get(); entry && !entry->completed && entry->id == id) {
            Step(*entry);
            return;
        }
}

void AchievementManager::Step(AchievementPrefab& entry) {
    if (entry.completed)
        return;
    if (entry.progress < entry.power)
        ++entry.progress;
    entry.ShowProgress();
    if (ProfileInfo* profile = Profile()) {
        std::vector<std::string>& stored = profile->completed_achievements;
        std::string text = entry.id + "/" + std::to_string(entry.progress);
        if (entry.saved && entry.saved_index >= 0 &&
            entry.saved_index < static_cast<int>(stored.size())) {
            stored[entry.saved_index] = std::move(text);
        } else {
            stored.push_back(std::move(text));
            entry.saved = true;
            entry.saved_index = static_cast<int>(stored.size()) - 1;
        }
    }
    if (entry.progress >= entry.power)
        Complete(entry);
    else
        RequestSave(false);
}

void AchievementManager::Complete(AchievementPrefab& entry) {
    entry.completed = true;
    uisound::Play(SoundEffects::achievementCompleted);
    tw::GameObject* obj = entry.gameObject();
    if (tw::GameObject* list = completedParent.get())
        obj->SetParent(list);
    obj->SetAsFirstSibling();
    obj->transform.localScale = {1, 1, 1};
    if (tw::Text* label = notifierText.get())
        label->text = entry.ShownTitle();
    if (AchievementNotifier* panel = notifier.get())
        panel->Show();
    UpdateEmptyIndicators();
    if (tw::GameObject* o = completedEmptyIndicator.get())
        o->SetActive(false);
    if (PGameManager* wallet = PGameManager::instance.get())
        wallet->AddCoinCaller(entry.reward, "add", true, true);
    RequestSave(true);
}

void AchievementManager::NewAchievementsUnlocked() {
    LoadAchievementStatus();
    NewChallengesUnlocked();
}

void AchievementManager::NewChallengesUnlocked() {
    if (AchievementNotifier* panel = notifier.get())
        panel->Show();
    uisound::Play(SoundEffects::newChallenges);
    if (tw::Text* label = notifierText.get())
        label->text = "New Challenges Unlocked";
}

void AchievementManager::RequestSave(bool completion) {
    if (completion)
        saveSoon_ = true;
    if (savePending_)
        return;
    savePending_ = true;
    StartCoroutine(SaveLater());
}

// Steps that arrive every frame (a completed level reports itself in each one) are written
// at most once a progressSaveInterval; a completion is written at the end of its frame.
tw::Routine AchievementManager::SaveLater() {
    co_await tw::EndOfFrame();
    while (!saveSoon_ && tw::Time::unscaledTime() < lastSave_ + progressSaveInterval)
        co_await tw::NextFrame();
    if (!saveSoon_)
        co_await tw::EndOfFrame();
    savePending_ = saveSoon_ = false;
    lastSave_ = tw::Time::unscaledTime();
    if (PGameManager* wallet = PGameManager::instance.get())
        wallet->SaveGame();
}

void AchievementManager::ViewDescription(const std::string& description) {
    if (tw::GameObject* line = achievementDescription_object.get())
        line->SetActive(true);
    StopCoroutine(typing_);
    typing_ = StartCoroutine(Type(description));
}

tw::Routine AchievementManager::Type(std::string text) {
    tw::Ref<tw::Text> label = descriptionText;
    if (!label)
        co_return;
    label->text.clear();
    for (char32_t c : tw::DecodeUtf8(text)) {
        label->text += tw::EncodeUtf8(std::u32string_view(&c, 1));
        co_await tw::NextFrame();
        if (!label)
            co_return;
    }
    co_await tw::Wait(descriptionHoldTime);
    if (tw::GameObject* line = achievementDescription_object.get())
        line->SetActive(false);
}
