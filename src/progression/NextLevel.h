// The hand-over from the level map to the game screen: which level is played, what it cost,
// what it pays and what the level after it costs. Class-wide values only.
#pragma once

struct NextLevel {
    // 1 when the player chose the next level on the game's end screen; 0 otherwise.
    static inline int NextLevelIndex = 0;
    // Level identifier: 1000 plus the level's number on the map.
    static inline int CurrentLevelIndex = 1000;
    // 1000 plus the number of levels.
    static inline int MaxLevelIndex = 1000;
    static inline int CurrentLevelCoinCost = 0;
    static inline int NextLevelCoinCost = 0;
    static inline int NextLevelGemValue = 0;
    static inline bool IsNextLevelUnlocked = false;
    static inline int TotalRewardCoin = 0;
    static inline int TotalGemReward = 0;
};
