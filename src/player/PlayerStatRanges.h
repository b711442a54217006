// The sensible ranges of the save record's numbers (each given with its field in
// player/ProfileFields.h), so that a stored value the game counts up, pays out of or indexes
// with can never overflow or run past an array.
#pragma once

#include <cstdint>

#include "player/PlayerStat.h"

// The most that a count of the profile (matches, answers, spins, lifelines) is read as: far
// above what play reaches, and far enough below the int32 limit to be counted up safely.
inline constexpr int32_t kMaxProfileCount = 1'000'000'000;
inline constexpr int32_t kMaxPlayerLevel = 10'000;
inline constexpr int32_t kMaxLevelsUnlocked = 10;
inline constexpr int32_t kMaxExperts = 3;
inline constexpr int32_t kMaxMysteryBoxes = 4;

// Clamps every number of `stat` that lies outside its range into it, and drops boxes beyond the
// four slots; each change is written to the debug log. Gives how many values were changed.
int BringIntoRange(PlayerStat& stat);
