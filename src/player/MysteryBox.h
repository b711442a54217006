// One held reward chest with its unlocking times, kept inside the save record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

struct MysteryBox {
    // Local wall-clock times as text in the device culture's general date-and-time pattern.
    std::string receiveTime;
    std::string startTime;
    std::string endTime;
    int32_t openTimeInHours = 0;
    std::string boxLvl;
    bool isOpening = false;
    bool isFinished = false;
    int32_t ChestType = 0;

    bool operator==(const MysteryBox&) const = default;
};
TW_JSON_FIELDS(MysteryBox, receiveTime, startTime, endTime, openTimeInHours, boxLvl, isOpening,
               isFinished, ChestType)
