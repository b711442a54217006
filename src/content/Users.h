// Player records of the leaderboards: a board row, and the player's record in the cloud.
#pragma once

#include <string>

#include "platform/json/Fields.h"

// One leaderboard row.
struct Users {
    std::string id;
    int singleTotalPoints = 0;
    int multiTotalPoints = 0;
    std::string userId;
    std::string playerName;
    std::string countryFlag;
};
TW_JSON_FIELDS(Users, id, singleTotalPoints, multiTotalPoints, userId, playerName, countryFlag)

// The player's record in the cloud database.
struct UserData {
    std::string userId;
    std::string playerName;
    std::string profileIcon;
    int earnedCoins = 0;
};
TW_JSON_FIELDS(UserData, userId, playerName, profileIcon, earnedCoins)
