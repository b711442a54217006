// The level chest: once unlocked, it lays out the level prizes the player has reached under
// its controller and grants each of them.
#pragma once

#include <vector>

#include "platform/engine/World.h"

struct PrizeVar {
    tw::ObjectTemplate prize;  // an object holding a PrizeItem
    int min_level_req = 0;     // levels unlocked needed
};

class ChestBoxRewardController : public tw::Component {
public:
    std::vector<PrizeVar> all_Rewards;
    tw::Ref<tw::GameObject> content_parent;
};

class ChestBoxReward : public tw::Component {
public:
    tw::Ref<ChestBoxRewardController> reward_Controller;
    tw::Ref<tw::GameObject> glowing_indicator;
    bool unlocked = false;

    void Initialize();

protected:
    void Awake() override;
};
