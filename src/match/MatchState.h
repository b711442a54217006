// The state of one match, held by the match controller and read by the question engine and
// the ladder: the step, the opponent, the question clock, the coins of the match, the
// lifelines in stock and in use, the pause and the outcome.
#pragma once

#include "match/MatchLinks.h"

// An answer's result as the ladder records it.
enum class AnswerResult { Right = 1, Wrong = 2 };

// The climb against the opponent's count of right answers.
enum class VersusResult { Win = 1, Loss = 2, Tie = 3 };

// The result the results panel shows (the dump's WinLossIndex).
enum class MatchOutcome { Win = 0, Tie = 1, Loss = 2 };

// What follows a wrong answer: the match's end of the question, the free chance of the first
// match, or a chance bought with a rewarded advert.
enum class SecondChance { None, Free, ForAdvert };

struct MatchState {
    static constexpr int kQuestionSeconds = 20;

    // --- the climb ----------------------------------------------------------------------------
    int step = 0;      // right answers so far; the rung of the next question
    int opponent = 0;  // the opponent's right answers
    int levelNumber = 0;
    bool won = false;  // the player has beaten the opponent in this match
    AnswerResult roundResult = AnswerResult::Right;
    MatchOutcome outcome = MatchOutcome::Win;

    // --- the question clock -------------------------------------------------------------------
    int secondsLeft = kQuestionSeconds;
    bool paused = false;   // holds the question clock
    float timePoints = 0;  // the share of each question's time left when it was answered

    // --- coins --------------------------------------------------------------------------------
    int coinsPerQuestion = 0;
    int coinsCounted = 0;  // counted up by right answers and the fallback end
    int prize = 0;         // what the end pays
    bool prizePaid = false;

    // --- lifelines ----------------------------------------------------------------------------
    matchlinks::LifelineStocks stocks;
    int changesUsed = 0;  // change-question uses in this match
    int expertsUnlocked = 0;
};
