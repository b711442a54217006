// A well-filled profile record for save-file tests: non-ASCII texts, several level records,
// four mystery boxes and a 1 MB picture. It must stay equal to the one in interop/Interop.cs.
#pragma once

#include <string>

#include "player/PlayerStat.h"

inline PlayerStat ReferenceProfile() {
    PlayerStat p;
    p.id = "k3JdP0qLmZx7Yb2";
    p.singleTotalPoints = 1234;
    p.multiplayerscore = -56;
    p.userId = "Fgh7Jk9LmNpQ";
    p.playerName = "Zoë Ångström 🌍";
    p.genName = "Player04917";
    p.countryFlag = "de";
    p.profileIcon = "avatar_07";
    p.selectedIconId = "avatar_07";
    p.currentprofileicon = 7;
    p.profileiconinteger = 3;
    p.totalLevelsUnlocked = 5;
    p.test = 42;
    p.totalLevelsUnlockedmode2 = 2;
    p.gamePLayedCount = 87;
    p.correctQuestions = 611;
    p.avatarData = {"avatar_01", "avatar_07", "阿凡达"};
    p.playerLevel = 9;
    p.prevLevel = 8;
    p.playerCash = 2147483647;
    p.earnedCoins = 1000000;
    p.playerGem = 15;
    p.playerXP = 33;
    p.playerRank = 4;
    p.prevRank = 6;
    p.prevEarned = 0;
    p.todays_spins = 2;
    p.musicAudio = 1;
    p.gameAudio = 0;
    p.current_Language = "ar-SA";
    p.first_load = false;
    p.gameplayRated = true;
    for (int i = 0; i < 5; i++)
        p.levelOptions.push_back({"Niveau " + std::to_string(i) + " · São Paulo", 1000 + i, i % 3,
                                  i * 150, i * 200 + 50, i < 4, i % 2 == 1});
    p.completed_achievements = {"first_win:1", "القاهرة:0.5", ""};
    for (int i = 0; i < 12; i++) {
        p.heartRemainingOfLevel[i] = i % 4;
        p.currentScoreofLevel[i] = i * 100;
        p.heartRemainingOfLevelmode2[i] = (i * 7) % 5;
        p.currentScoreOfLevelmode2[i] = -i;
    }
    p.expertName = {"Zoë", "Jonas", "Лейла"};
    p.audienceVoteCount = 1;
    p.shuffleCount = 2;
    p.fiftyFiftyCount = 3;
    p.expertSuggestCount = 4;
    p.expertUnlocked = 2;
    p.mysteryBoxCountData = 4;
    for (int i = 0; i < 4; i++) {
        std::string day = "12/0" + std::to_string(i + 1) + "/2024 ";
        p.mysteryBoxDataList.push_back(
            {day + "10:1" + std::to_string(i) + ":00", i < 2 ? day + "11:00:00" : "",
             i < 2 ? day + "1" + std::to_string(4 + i) + ":00:00" : "", 3 * (i + 1),
             "Level " + std::to_string(i + 2), i == 1, i == 0, i});
    }
    p.picture_uploaded = "yes";
    p.prevProfile.resize(1 << 20);
    for (size_t i = 0; i < p.prevProfile.size(); i++)
        p.prevProfile[i] = static_cast<uint8_t>((i * 131 + (i >> 8)) & 0xFF);
    return p;
}
