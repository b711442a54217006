// The stored state of one level button of the level map, kept inside the save record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

struct SavingButtonDetails {
    std::string name;
    int32_t id_no = 0;
    int32_t left_lives = 0;
    int32_t current_score = 0;
    int32_t max_score = 0;
    bool unlocked = false;
    bool brought = false;

    bool operator==(const SavingButtonDetails&) const = default;
};
TW_JSON_FIELDS(SavingButtonDetails, name, id_no, left_lives, current_score, max_score, unlocked,
               brought)
