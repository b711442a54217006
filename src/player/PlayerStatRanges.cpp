#include "player/PlayerStatRanges.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "player/PlayerLevelManager.h"

namespace {

struct Range {
    const char* name;
    int32_t PlayerStat::*member;
    int32_t min, max;
};

constexpr int32_t kCount = kMaxProfileCount;

// The numbers that play counts up one by one, or that index the profile's arrays and slots.
// The wallet is left alone: its operations stop at the ends of the int32 range.
const Range kRanges[] = {
    {"totalLevelsUnlocked", &PlayerStat::totalLevelsUnlocked, 0, kMaxLevelsUnlocked},
    {"totalLevelsUnlockedmode2", &PlayerStat::totalLevelsUnlockedmode2, 0, kMaxLevelsUnlocked},
    {"gamePLayedCount", &PlayerStat::gamePLayedCount, 0, kCount},
    {"correctQuestions", &PlayerStat::correctQuestions, 0, kCount},
    {"playerLevel", &PlayerStat::playerLevel, 0, kMaxPlayerLevel},
    {"prevLevel", &PlayerStat::prevLevel, 0, kMaxPlayerLevel},
    {"todays_spins", &PlayerStat::todays_spins, 0, kCount},
    {"audienceVoteCount", &PlayerStat::audienceVoteCount, 0, kCount},
    {"shuffleCount", &PlayerStat::shuffleCount, 0, kCount},
    {"fiftyFiftyCount", &PlayerStat::fiftyFiftyCount, 0, kCount},
    {"expertSuggestCount", &PlayerStat::expertSuggestCount, 0, kCount},
    {"expertUnlocked", &PlayerStat::expertUnlocked, 0, kMaxExperts},
    {"mysteryBoxCountData", &PlayerStat::mysteryBoxCountData, 0, kMaxMysteryBoxes},
};

bool Clamp(const char* name, int32_t& value, int32_t min, int32_t max) {
    int32_t clamped = std::clamp(value, min, max);
    if (clamped == value)
        return false;
    tw::Debug::LogWarning(std::string("Save file value ") + name + " " + std::to_string(value) +
                          " is out of range; read as " + std::to_string(clamped));
    value = clamped;
    return true;
}

}  // namespace

int BringIntoRange(PlayerStat& stat) {
    int changed = 0;
    for (const Range& r : kRanges)
        changed += Clamp(r.name, stat.*r.member, r.min, r.max);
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
