#include "rewards/ChestBoxReward.h"

#include "progression/NewListLevels.h"
#include "rewards/PrizeItem.h"

void ChestBoxReward::Awake() {
    if (!reward_Controller)
        reward_Controller = tw::FindObjectOfType<ChestBoxRewardController>();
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
    const NewListLevels* map = tw::FindObjectOfType<NewListLevels>();
    const int unlockedLevels = map ? map->total_unlocked_levels : 0;
    for (const PrizeVar& entry : controller->all_Rewards) {
        if (entry.min_level_req > unlockedLevels)
            continue;
        tw::GameObject* obj = tw::Instantiate(entry.prize, parent);
        if (!obj)
            continue;
        obj->transform.localScale = {1, 1, 1};
        if (auto* item = obj->GetComponentInChildren<PrizeItem>(true)) {
            item->Initialize(1);
            item->ProvideReward();
        }
    }
}
