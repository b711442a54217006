// The level chest list: once unlocked, it lays out the level prizes the player has reached
// under its controller and grants each of them once, glowing while one is still to collect.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/World.h"

class NewListLevels;

struct PrizeVar {
    tw::ObjectTemplate prize;   // an object holding a PrizeItem
    int min_level_req = 0;      // levels unlocked needed
    std::string unique_name;    // preference key that records the prize as paid
    tw::ObjectTemplate locked;  // shown in its place while the levels needed are not open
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

    // Lays the list out again; a reached prize not paid before is paid now, and only now.
    void Initialize();
    // Whether a reached prize is still to be collected.
    bool HasNewReward();

protected:
    void Awake() override;
    void Update() override;

private:
    int UnlockedLevels();

    tw::Ref<NewListLevels> map_;
};
