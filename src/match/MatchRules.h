// The rules that decide a match, as plain functions of its state: an answer judged with the
// second chance it may bring, the versus result, the outcome on the results panel, the prize
// and a won level's score.
#pragma once

#include <array>
#include <optional>

#include "match/LadderValues.h"
#include "match/MatchState.h"

namespace matchrules {

struct Judgement {
    bool right = false;
    SecondChance chance = SecondChance::None;
    // What the ladder records: a wrong answer with a second chance waits as a right one until
    // the chance is declined.
    AnswerResult result = AnswerResult::Wrong;
};

// The press on option `pressed` of the question on screen, whose right option is
// `rightOption`. A wrong answer is forgiven once in the tutorial match while the player has not
// passed the opponent; otherwise a loaded rewarded advert can buy a second chance.
Judgement JudgeAnswer(const MatchState& state, int pressed, int rightOption, bool tutorialPending,
                      bool advertReady);

// The climb `reached` steps high against the opponent's count.
VersusResult Versus(int reached, int opponent);

// The results panel's outcome: ahead of the opponent, or the whole ladder of the last level, is
// a win.
MatchOutcome Outcome(int reached, int opponent, bool lastLevel);

// The ladder's prize of a match that was not lost, from the second step on; none otherwise.
std::optional<int> LadderPrize(int reached, VersusResult versus,
                               const std::array<int, ladder::kRungs>& coinPoints);

struct ScoreInputs {
    float timePoints = 0;
    int level = 0;
    int timePointsIncrementer = 0;
    int questionsShown = 0;
    int heartPoints = 0;
    int lives = 0;
};
// (time points x 0.5 + level x increment) x questions shown + heart points x (lives + 1).
int LevelScore(const ScoreInputs& in);

}  // namespace matchrules
