// How a match's questions are chosen and shown: the difficulty class of a level, the deal of
// a deck from the catalogue's statements, and the arrangement of a statement's four options.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/QuestionRecords.h"

namespace deck {

inline constexpr int kDeckSize = 14;

// -1 for level 0, then 0, 0, 1, 1, 2, 2, 2, 3, 3; 4 for every other level.
int DifficultyClassOf(int level);

using StatementList = std::vector<const Statements*>;

struct Deal {
    StatementList deck;     // entry k is asked on ladder step k
    StatementList residue;  // the level's class not dealt, in catalogue order
};

// A question's identity from one match to the next: a hash of its text and right answer.
uint32_t QuestionId(const Statements& statement);

// The questions dealt in the last matches of one class, one list per match, oldest first.
using MatchHistory = std::vector<std::vector<uint32_t>>;
inline constexpr size_t kRememberedMatches = 5;

// Whether the catalogue holds a deck's worth of statements of the level's class.
bool HoldsClass(const std::vector<Statements>& catalogue, int level);

// Draws kDeckSize statements of the level's class, each uniformly from those not yet drawn,
// leaving out the questions of the `recent` matches while the class holds a deck without them
// (the oldest match is let back in first when it does not). A class with fewer statements is
// topped up from the nearest classes (the easier one first at equal distance), drawn the same
// way; only when the whole catalogue holds fewer than kDeckSize statements does the deck hold
// some twice. An empty catalogue deals nothing. The residue holds the class's statements that
// were neither dealt nor left out.
Deal DealDeck(const std::vector<Statements>& catalogue, int level, const MatchHistory& recent = {});

// The statements of the catalogue not in `used`, in catalogue order, from the class nearest
// to the level's (the easier one first at equal distance) that still has any; empty when
// every statement is in use.
StatementList NearestUnused(const std::vector<Statements>& catalogue, int level,
                            const StatementList& used);

struct Arrangement {
    std::array<std::string, 4> slots;  // option texts in button order
    int right = 0;                     // the button with the right option
};

// A, B, C and D in slots 0 to 3; the right one (the last slot equal to correctAnswer, or slot
// 0 when none is) trades places with the slot drawn uniformly from 0 to 3.
Arrangement ArrangeOptions(const Statements& statement);

}  // namespace deck
