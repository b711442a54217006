// The save record of the player profile: everything the save file holds, member for member in
// the file's order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "player/MysteryBox.h"
#include "player/SavingButtonDetails.h"

struct PlayerStat {
    std::string id;
    int32_t singleTotalPoints = 0;
    int32_t multiplayerscore = 0;
    std::string userId;
    std::string playerName;
    std::string genName;
    std::string countryFlag;
    std::string profileIcon;
    std::string selectedIconId;
    int32_t currentprofileicon = 0;
    int32_t profileiconinteger = 0;
    int32_t totalLevelsUnlocked = 0;
    int32_t test = 0;
    int32_t totalLevelsUnlockedmode2 = 0;
    int32_t gamePLayedCount = 0;
    int32_t correctQuestions = 0;
    std::vector<std::string> avatarData;
    int32_t playerLevel = 0;
    int32_t prevLevel = 0;
    int32_t playerCash = 0;
    int32_t earnedCoins = 0;
    int32_t playerGem = 0;
    int32_t playerXP = 0;
    int32_t playerRank = 0;
    int32_t prevRank = 0;
    int32_t prevEarned = 0;
    int32_t todays_spins = 0;
    int32_t musicAudio = 0;
    int32_t gameAudio = 0;
    std::string current_Language;
    bool first_load = true;
    bool gameplayRated = false;
    std::vector<SavingButtonDetails> levelOptions;
    std::vector<std::string> completed_achievements;
    std::array<int32_t, 12> heartRemainingOfLevel{};
    std::array<int32_t, 12> totalscoreoflevel{};
    std::array<int32_t, 12> currentScoreofLevel{};
    std::array<int32_t, 12> heartRemainingOfLevelmode2{};
    std::array<int32_t, 12> currentScoreOfLevelmode2{};
    std::array<int32_t, 3> expertPower{2, 5, 8};
    std::array<std::string, 3> expertName{"Marta", "Jonas", "Leila"};
    int32_t audienceVoteCount = 0;
    int32_t shuffleCount = 0;
    int32_t fiftyFiftyCount = 0;
    int32_t expertSuggestCount = 0;
    int32_t expertUnlocked = 0;
    int32_t mysteryBoxCountData = 0;
    std::vector<MysteryBox> mysteryBoxDataList;
    std::string picture_uploaded;
    // The uploaded picture, encoded; empty when there is none.
    std::vector<uint8_t> prevProfile;

    // The empty values that the stream this record was read from wrote in their other form
    // (a null text or list where an empty one is written, an empty picture where none is), by
    // path ("playerName", "levelOptions/2/name", "expertName/1"), sorted. While such a value
    // stays empty it is written in that form again, so that a record read and written back
    // is the same for any reader.
    std::vector<std::string> otherFormEmpties;

    bool operator==(const PlayerStat&) const = default;
};
