// The shared top ten: one leaderboard entry, the list a download makes of the cloud's player
// records, and the rank estimate for players below the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LeaderboardData {
    int32_t rank = 0;  // 1: the most coins
    std::string userId;
    std::string playerName;
    std::string profileIcon;
    int32_t coinsEarned = 0;
};

// What one download of "UserData/users" yields.
struct TopTenDownload {
    std::vector<LeaderboardData> list;  // best first, ranked 1 to n, at most ten
    bool already_exists = false;        // a record of the player was among them
    int32_t childrenVisited = 0;        // records counted, complete or not
    std::string error;                  // a malformed record ended the reading early
};

// Ranks the player records of `usersJson` (the raw JSON of "UserData/users": an object keyed
// by player id, or null) by earned coins. A record without all four keys is counted and
// skipped; a record that is not an object or whose coins are not an integer ends the reading,
// and what was read up to it is ranked.
TopTenDownload BuildTopTen(std::string_view usersJson, const std::string& playerId);

// The integer closest to x; a value exactly halfway goes to the even neighbour.
int32_t NearestEven(float x);

// The estimated rank of a player with `earned` coins below the lowest listed score `lowest`
// among `total` players today: nearest((L - E) / (L / T)) in single precision. With no
// listed score (L of 0 or less) it is T.
int32_t EstimateRank(int32_t lowest, int32_t earned, int32_t total);
