// One game mode's level list: its name and mode, its progress bar and label, the count of
// open levels and the entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "progression/LevelBtnDetails.h"

enum class GameModes : int32_t { Flag = 0, Country = 1 };

struct LevelOptions {
    std::string name;
    GameModes gameMode = GameModes::Flag;
    tw::Ref<tw::Image> filler;        // progress bar
    tw::Ref<tw::Text> unlocked_Text;  // "open / all"
    int32_t total_unlocked = 0;
    std::vector<LevelBtnDetails> totalLevels;
};
