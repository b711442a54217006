// The profile's saved fields, each once, in the save file's order: its name in the file, its
// member in the save record and in the live profile, when loading brings it back, and the range
// a stored number is read into. The save format, the copies between the live profile and its
// record, the range check and the state dump are all made from this table.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "player/PlayerStat.h"
#include "player/PlayerStatRanges.h"
#include "player/ProfileInfo.h"

// When loading brings a field of the record back into the live profile.
enum class Restore : uint8_t {
    None,      // never: the next save writes what the live profile holds
    AtStart,   // the first phase (ProfileManager::SetUpProfile)
    WithPlay,  // the second phase (PGameManager::LoadGame)
    Both,      // both phases
    Own,       // its phase's own code (an operation of the profile, or an append)
};

template <class M>
struct ProfileField {
    std::string_view name;  // in the save file
    M PlayerStat::*record;
    std::string_view liveName = {};  // in the live profile and the dump; empty: the record's alone
    M ProfileInfo::*live = nullptr;
    M* classWide = nullptr;  // a class-wide live value in place of a member
    Restore restore = Restore::None;
    // Per-level arrays: entries past the level this member holds are saved as 0.
    int32_t ProfileInfo::*reach = nullptr;
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();

    constexpr ProfileField ReachedBy(int32_t ProfileInfo::*levels) const {
        ProfileField f = *this;
        f.reach = levels;
        return f;
    }
    constexpr ProfileField Within(int32_t lowest, int32_t highest) const {
        ProfileField f = *this;
        f.min = lowest;
        f.max = highest;
        return f;
    }
    bool InLiveProfile() const { return live || classWide; }
    M& Live(ProfileInfo& p) const { return live ? p.*live : *classWide; }
    const M& Live(const ProfileInfo& p) const { return live ? p.*live : *classWide; }
};

// A field of the record and of the live profile, with both members' names.
// clang-format off
#define TW_SAVED(recordMember, liveMember, when)                                             \
    ProfileField<std::remove_reference_t<decltype(std::declval<PlayerStat&>().recordMember)>>{ \
        #recordMember, &PlayerStat::recordMember, #liveMember, &ProfileInfo::liveMember,     \
        nullptr, Restore::when}
// clang-format on

constexpr auto ProfileFields() {
    constexpr int32_t kCount = kMaxProfileCount, kTop = kMaxLevelsUnlocked;
    constexpr auto kLevels = &ProfileInfo::totalLevelsUnlocked;
    constexpr auto kLevels2 = &ProfileInfo::totalLevelsUnlockedmode2;
    // clang-format off
    return std::make_tuple(
        ProfileField<std::string>{"id", &PlayerStat::id, "id", nullptr, &ProfileInfo::id,
                                  Restore::AtStart},
        TW_SAVED(singleTotalPoints, singleTotalPoints, None),
        TW_SAVED(multiplayerscore, multiplayerscore, AtStart),
        TW_SAVED(userId, userId, WithPlay),
        TW_SAVED(playerName, playerName, Own),
        TW_SAVED(genName, genName, WithPlay),
        TW_SAVED(countryFlag, countryFlag, Own),
        // The chosen avatar comes back into the live profile, so that the next save keeps it.
        TW_SAVED(profileIcon, profileIcon, AtStart),
        TW_SAVED(selectedIconId, selectedIconId, AtStart),
        TW_SAVED(currentprofileicon, currentprofileicon, AtStart),
        TW_SAVED(profileiconinteger, profileiconinteger, None),
        TW_SAVED(totalLevelsUnlocked, totalLevelsUnlocked, AtStart).Within(0, kTop),
        TW_SAVED(test, test, None),
        TW_SAVED(totalLevelsUnlockedmode2, totalLevelsUnlockedmode2, AtStart).Within(0, kTop),
        TW_SAVED(gamePLayedCount, gamePlayedCount, AtStart).Within(0, kCount),
        TW_SAVED(correctQuestions, correctQuestions, AtStart).Within(0, kCount),
        TW_SAVED(avatarData, avatarData, AtStart),
        TW_SAVED(playerLevel, playerLevel, WithPlay).Within(0, kMaxPlayerLevel),
        TW_SAVED(prevLevel, prevLevel, WithPlay).Within(0, kMaxPlayerLevel),
        TW_SAVED(playerCash, playerCash, WithPlay),
        TW_SAVED(earnedCoins, earnedCoins, WithPlay),
        TW_SAVED(playerGem, playerGem, WithPlay),
        TW_SAVED(playerXP, playerXP, WithPlay),
        TW_SAVED(playerRank, playerRank, WithPlay),
        TW_SAVED(prevRank, prevRank, WithPlay),
        TW_SAVED(prevEarned, prevEarned, WithPlay),
        TW_SAVED(todays_spins, todays_spins, WithPlay).Within(0, kCount),
        TW_SAVED(musicAudio, musicAudio, WithPlay),
        TW_SAVED(gameAudio, gameAudio, WithPlay),
        TW_SAVED(current_Language, current_Language, WithPlay),
        TW_SAVED(first_load, first_load, Own),
        TW_SAVED(gameplayRated, gameplayRated, AtStart),
        TW_SAVED(levelOptions, levelOptions, WithPlay),
        TW_SAVED(completed_achievements, completed_achievements, WithPlay),
        TW_SAVED(heartRemainingOfLevel, heartRemainingOfLevel, AtStart).ReachedBy(kLevels),
        ProfileField<std::array<int32_t, 12>>{"totalscoreoflevel", &PlayerStat::totalscoreoflevel},
        TW_SAVED(currentScoreofLevel, currentScoreofLevel, AtStart).ReachedBy(kLevels),
        TW_SAVED(heartRemainingOfLevelmode2, heartRemainingOfLevelmode2, AtStart)
            .ReachedBy(kLevels2),
        TW_SAVED(currentScoreOfLevelmode2, currentScoreOfLevelmode2, AtStart).ReachedBy(kLevels2),
        TW_SAVED(expertPower, expertPower, AtStart),
        TW_SAVED(expertName, expertName, AtStart),
        TW_SAVED(audienceVoteCount, audienceVoteCount, AtStart).Within(0, kCount),
        TW_SAVED(shuffleCount, shuffleCount, AtStart).Within(0, kCount),
        TW_SAVED(fiftyFiftyCount, fiftyFiftyCount, AtStart).Within(0, kCount),
        TW_SAVED(expertSuggestCount, expertSuggestCount, AtStart).Within(0, kCount),
        TW_SAVED(expertUnlocked, expertsUnlocked, AtStart).Within(0, kMaxExperts),
        TW_SAVED(mysteryBoxCountData, mysteryBoxCount, Both).Within(0, kMaxMysteryBoxes),
        TW_SAVED(mysteryBoxDataList, mysteryBoxList, Own),
        TW_SAVED(picture_uploaded, picture_uploaded, WithPlay),
        TW_SAVED(prevProfile, prevProfile, WithPlay));
    // clang-format on
}

#undef TW_SAVED

// Calls `f` with each field of the table, in the file's order.
template <class F>
void ForEachProfileField(F&& f) {
    std::apply([&](const auto&... field) { (f(field), ...); }, ProfileFields());
}

// The same, stopping at the first field for which `f` gives false; false then.
template <class F>
bool EveryProfileField(F&& f) {
    return std::apply([&](const auto&... field) { return (f(field) && ...); }, ProfileFields());
}

// The record of the live profile: every member replaced, per-level entries beyond the levels
// reached written as 0, the record's own members at their creation values.
void CopyToRecord(const ProfileInfo& profile, PlayerStat& record);
// Brings back the fields that the loading phase `phase` (AtStart or WithPlay) restores.
void RestoreFromRecord(const PlayerStat& record, ProfileInfo& profile, Restore phase);
