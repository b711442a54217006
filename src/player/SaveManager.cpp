#include "player/SaveManager.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/io/Storage.h"
#include "player/ProfileInfo.h"
#include "player/ProfileManager.h"
#include "player/SaveFile.h"

namespace {

// Entries 0 to `reached` inclusive; the rest are 0.
void CopyReached(const std::array<int32_t, 12>& from, int32_t reached,
                 std::array<int32_t, 12>& to) {
    const auto count = static_cast<size_t>(
        std::clamp<int64_t>(int64_t{reached} + 1, 0, static_cast<int64_t>(from.size())));
    to.fill(0);
    std::copy_n(from.begin(), count, to.begin());
}

}  // namespace

bool SaveManager::SavePlayerStat(ProfileInfo* player) {
    if (!player)
        return false;
    ProfileManager* manager = ProfileManager::Instance();
    if (!manager || !manager->IsProfileLoaded()) {
        if (manager)
            manager->HoldSave();
        tw::Debug::Log("Save held until the profile has loaded");
        return false;
    }
    return WritePlayerStat(*player);
}

std::optional<PlayerStat> SaveManager::LoadPlayerStat() {
    return ReadPlayerStatFile(PlayerStatFilePath());
}

PlayerStat SaveManager::MakePlayerStat(const ProfileInfo& player) {
    PlayerStat record;
    FillPlayerStat(player, record);
    return record;
}

void SaveManager::FillPlayerStat(const ProfileInfo& p, PlayerStat& s) {
    s.id = ProfileInfo::id;
    s.singleTotalPoints = p.singleTotalPoints;
    s.multiplayerscore = p.multiplayerscore;
    s.userId = p.userId;
    s.playerName = p.playerName;
    s.genName = p.genName;
    s.countryFlag = p.countryFlag;
    s.profileIcon = p.profileIcon;
    s.selectedIconId = p.selectedIconId;
    s.currentprofileicon = p.currentprofileicon;
    s.profileiconinteger = p.profileiconinteger;
    s.totalLevelsUnlocked = p.totalLevelsUnlocked;
    s.test = p.test;
    s.totalLevelsUnlockedmode2 = p.totalLevelsUnlockedmode2;
    s.gamePLayedCount = p.gamePlayedCount;
    s.correctQuestions = p.correctQuestions;
    s.avatarData = p.avatarData;
    s.playerLevel = p.playerLevel;
    s.prevLevel = p.prevLevel;
    s.playerCash = p.playerCash;
    s.earnedCoins = p.earnedCoins;
    s.playerGem = p.playerGem;
    s.playerXP = p.playerXP;
    s.playerRank = p.playerRank;
    s.prevRank = p.prevRank;
    s.prevEarned = p.prevEarned;
    s.todays_spins = p.todays_spins;
    s.musicAudio = p.musicAudio;
    s.gameAudio = p.gameAudio;
    s.current_Language = p.current_Language;
    s.first_load = p.first_load;
    s.gameplayRated = p.gameplayRated;
    s.levelOptions = p.levelOptions;
    s.completed_achievements = p.completed_achievements;
    CopyReached(p.heartRemainingOfLevel, p.totalLevelsUnlocked, s.heartRemainingOfLevel);
    s.totalscoreoflevel.fill(0);
    CopyReached(p.currentScoreofLevel, p.totalLevelsUnlocked, s.currentScoreofLevel);
    CopyReached(p.heartRemainingOfLevelmode2, p.totalLevelsUnlockedmode2,
                s.heartRemainingOfLevelmode2);
    CopyReached(p.currentScoreOfLevelmode2, p.totalLevelsUnlockedmode2, s.currentScoreOfLevelmode2);
    s.expertPower = p.expertPower;
    s.expertName = p.expertName;
    s.audienceVoteCount = p.audienceVoteCount;
    s.shuffleCount = p.shuffleCount;
    s.fiftyFiftyCount = p.fiftyFiftyCount;
    s.expertSuggestCount = p.expertSuggestCount;
    s.expertUnlocked = p.expertsUnlocked;
    s.mysteryBoxCountData = p.mysteryBoxCount;
    s.mysteryBoxDataList = p.mysteryBoxList;
    s.picture_uploaded = p.picture_uploaded;
    s.prevProfile = p.prevProfile;
    s.otherFormEmpties.clear();
}

bool SaveManager::WritePlayerStat(const ProfileInfo& player) {
    // One record for every save: its lists and the picture keep their memory between saves.
    thread_local PlayerStat record;
    std::string error;
    ProfileManager* manager = ProfileManager::Instance();
    if (manager && !manager->SavesRefused().empty()) {
        error = manager->SavesRefused();
        tw::Debug::LogError("Profile not saved: " + error);
    } else {
        FillPlayerStat(player, record);
        // Empty values keep the form the file they were read from gave them.
        if (manager && manager->_PlayerStat)
            record.otherFormEmpties = manager->_PlayerStat->otherFormEmpties;
        if (WritePlayerStatFile(PlayerStatFilePath(), record, &error)) {
            tw::Storage::SaveWorked();
            return true;
        }
    }
    tw::Storage::SaveFailed(error);
    return false;
}
