// Achievement definitions (editor content): each level brings a set of challenges, each with
// the id that progress reports use, an icon, a title, a description, a target and a reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

struct AchievementDetail {
    std::string id;  // two integers joined by "/"
    tw::SpritePtr spr;
    std::string title;
    std::string description;
    int32_t power = 0;       // target count; 0 counts as 1
    int32_t reward = 0;      // coins paid on completion
    std::string titleKey;    // the interface text of the title in the chosen language
    std::string titleValue;  // what fills its "{0}": a level's city or a number
};

// The challenges one level brings.
struct Achievements {
    std::vector<AchievementDetail> achievementDetail;
};
