// The live player profile: everything the game remembers about the player between runs, with
// the small operations that change it (none of them saves unless it says so).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "player/MysteryBox.h"
#include "player/PlayerStat.h"
#include "player/SavingButtonDetails.h"

class ProfileInfo : public tw::Component {
public:
    // The installation id: 15 characters, made on the first launch, kept in the save record.
    static std::string id;

    int32_t singleTotalPoints = 0;
    int32_t multiplayerscore = 0;
    std::string userId;
    std::string playerName;
    std::string genName;
    std::string countryFlag;  // empty: no flag chosen
    std::string profileIcon;
    std::string selectedIconId;
    int32_t currentprofileicon = 0;
    int32_t profileiconinteger = 0;
    int32_t totalLevelsUnlocked = 0;  // never above 10
    int32_t test = 0;
    int32_t totalLevelsUnlockedmode2 = 0;
    int32_t gamePlayedCount = 0;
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
    int32_t musicAudio = 0;  // 1: on
    int32_t gameAudio = 0;   // 1: on
    std::string current_Language;
    bool first_load = true;
    bool gameplayRated = false;
    std::vector<SavingButtonDetails> levelOptions;
    std::vector<std::string> completed_achievements;
    std::array<int32_t, 12> heartRemainingOfLevel{};
    std::array<int32_t, 12> currentScoreofLevel{};
    std::array<int32_t, 12> heartRemainingOfLevelmode2{};
    std::array<int32_t, 12> currentScoreOfLevelmode2{};
    std::array<int32_t, 3> expertPower = PlayerStat{}.expertPower;
    std::array<std::string, 3> expertName = PlayerStat{}.expertName;
    int32_t audienceVoteCount = 0;
    int32_t shuffleCount = 0;
    int32_t fiftyFiftyCount = 0;
    int32_t expertSuggestCount = 0;
    int32_t expertsUnlocked = 0;
    int32_t mysteryBoxCount = 0;  // at most 4
    std::vector<MysteryBox> mysteryBoxList;
    std::string picture_uploaded;      // not empty while the avatar is an uploaded picture
    std::vector<uint8_t> prevProfile;  // the uploaded picture, encoded

    // The player's name, here and in the game manager's display copy.
    void ChangeName(const std::string& name);
    // "n/a" or empty shows the default flag and keeps countryFlag; any other name is stored
    // and shows the flag picture of that name (none when there is no such picture).
    void ChangeFlag(const std::string& flag);
    // Shows the avatar: the uploaded picture when there is one, else the chosen avatar
    // picture (selectedIconId), else the default avatar. The argument is not used.
    void ChangeProfile(const std::string& profile);
    // Shows the uploaded picture when there is one.
    void CheckUploaded();
    void SelectIconId(const std::string& iconId);
    // The two below save.
    void SetAvatar(const std::string& name);
    void UpdateAvatarData(const std::vector<std::string>& data);
    // Per-level bests of the two ladders: each entry only grows. A level number outside the
    // ladder is logged and ignored.
    void ChangeHeartOfLevel(int levelno, int heartremainingoflevel);
    void ChangeScoreOfPlayer(int levelno, int score);
    void ChangeHeartOfLevelMode2(int levelno, int heartremainingoflevel);
    void ChangeScoreOfPlayerMode2(int levelno, int score);
    void ChangeProfileIcon(int currentprofileiconno);
    void ChangeMultiplayerScore(int score);
    // Grows the ladder's reach by exactly one when `currentLevel` is beyond it, up to 10.
    void ChangeTotalLevelsUnlocked(int currentLevel);
    void ChangeTotalLevelsUnlockedMode2(int currentLevel);
    void ChangeTest(int testval);
    void ChangeGamePLayRated();

    // `length` characters, each drawn from positions `min` to 61 of the id alphabet
    // (A-Z, a-z, 0-9).
    static std::string GenerateId(int min, int length);
    // Five decimal digits, leading zeros kept.
    static std::string GenerateIdName();
};
