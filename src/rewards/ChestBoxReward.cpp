#include "rewards/ChestBoxReward.h"

#include "platform/io/PlayerPrefs.h"
#include "progression/NewListLevels.h"
#include "progression/PrizeItem.h"

namespace {

bool IsPaid(const PrizeVar& entry) {
    return tw::PlayerPrefs::GetInt(entry.unique_name) == 1;
}

// Written and stored before the prize is paid, so that no later opening or run pays it again.
void MarkPaid(const PrizeVar& entry) {
    tw::PlayerPrefs::SetInt(entry.unique_name, 1);
    tw::PlayerPrefs::Save();
}

}  // namespace

void ChestBoxReward::Awake() {
    if (!reward_Controller)
        reward_Controller = tw::FindObjectOfType<ChestBoxRewardController>();
}

int ChestBoxReward::UnlockedLevels() {
    if (!map_)
        map_ = tw::FindObjectOfType<NewListLevels>();
    const NewListLevels* map = map_.get();
    return map ? map->total_unlocked_levels : 0;
}

bool ChestBoxReward::HasNewReward() {
    const ChestBoxRewardController* controller = reward_Controller.get();
    if (!unlocked || !controller)
        return false;
    const int unlockedLevels = UnlockedLevels();
    for (const PrizeVar& entry : controller->all_Rewards)
        if (entry.min_level_req <= unlockedLevels && !IsPaid(entry))
            return true;
    return false;
}

void ChestBoxReward::Update() {
    if (tw::GameObject* glow = glowing_indicator.get()) {
        const bool show = HasNewReward();
        if (glow->activeSelf() != show)
            glow->SetActive(show);
    }
}

void ChestBoxReward::Initialize() {
    ChestBoxRewardController* controller = reward_Controller.get();
    if (!unlocked || !controller)
        return;
    tw::GameObject* parent = controller->content_parent.get();
    if (!parent)
        return;
    for (tw::GameObject* child : std::vector<tw::GameObject*>(parent->children()))
        tw::Destroy(child);
    const int unlockedLevels = UnlockedLevels();
    for (const PrizeVar& entry : controller->all_Rewards) {
        if (entry.min_level_req > unlockedLevels) {
            tw::Instantiate(entry.locked, parent);
            continue;
        }
        tw::GameObject* obj = tw::Instantiate(entry.prize, parent);
        if (!obj)
            continue;
        obj->transform.localScale = {1, 1, 1};
        auto* item = obj->GetComponentInChildren<PrizeItem>(true);
        if (!item)
            continue;
        item->Initialize(1);
        // Opening the list again shows what was collected without paying it twice.
        if (!IsPaid(entry)) {
            MarkPaid(entry);
            item->ProvideReward();
        }
    }
}
