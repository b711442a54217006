#include "player/PlayerStatRanges.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "player/PlayerLevelManager.h"
#include "player/ProfileFields.h"

namespace {

bool Clamp(std::string_view name, int32_t& value, int32_t min, int32_t max) {
    int32_t clamped = std::clamp(value, min, max);
    if (clamped == value)
        return false;
    tw::Debug::LogWarning("Save file value " + std::string(name) + " " + std::to_string(value) +
                          " is out of range; read as " + std::to_string(clamped));
    value = clamped;
    return true;
}

}  // namespace

int BringIntoRange(PlayerStat& stat) {
    int changed = 0;
    // The numbers that play counts up one by one, or that index the profile's arrays and slots.
    // The wallet is left alone: its operations stop at the ends of the int32 range.
    ForEachProfileField([&](const auto& f) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(stat.*f.record)>, int32_t>)
            changed += Clamp(f.name, stat.*f.record, f.min, f.max);
    });
    // Points within a level: a few levels' worth at most, so that turning them into levels
    // takes a few frames.
    changed += Clamp("playerXP", stat.playerXP, 0,
                     4 * PlayerLevelManager::LevelGoal(std::max(stat.playerLevel, 1)));
    if (stat.mysteryBoxDataList.size() > static_cast<size_t>(kMaxMysteryBoxes)) {
        tw::Debug::LogWarning("Save file holds " + std::to_string(stat.mysteryBoxDataList.size()) +
                              " mystery boxes; the first " + std::to_string(kMaxMysteryBoxes) +
                              " are kept");
        stat.mysteryBoxDataList.resize(kMaxMysteryBoxes);
        ++changed;
    }
    return changed;
}
