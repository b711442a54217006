// The prizes of one level (editor content): its name and pairs of (index of a prize template,
// amount), coins first and gems second.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

struct ManualLevelCreation {
    std::string level_name;
    std::vector<tw::Vec2Int> rewardList;
};
