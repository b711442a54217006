// The best score of each score slot, kept in "HighScore.txt" in the data folder (one decimal
// integer per line, line i for slot i); survives scene loads.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/World.h"

class HighScore : public tw::Component {
public:
    int TotalLevel = 15;  // the last slot; the file holds TotalLevel + 1 lines
    std::vector<std::string> CurrentHighScore;
    std::string FilePath;

    // Stores the score for the slot when it beats the stored one.
    void UpdateScore(int LevelIndex, int CurrentScore);
    // The slot's stored value is lower than the score. Slots outside the file never are.
    bool CheckNewHighScore(int LevelIndex, int CurrentScore) const;
    // Rewrites the whole file from the lines held.
    void WriteScore();
    void WriteScore(int LevelIndex, int ScoreValue);
    void ReadScore();

protected:
    void Awake() override;

private:
    bool InRange(int LevelIndex) const;
};
