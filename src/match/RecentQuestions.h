// The questions dealt in the player's last matches of each difficulty class, kept in the
// preference store so that the next matches of that class ask others.
#pragma once

#include <cstdint>
#include <string>

#include "match/QuestionDeck.h"

namespace recentquestions {

// The preference key of a class: "RecentQuestions" followed by the class ("RecentQuestions-1").
std::string KeyOf(int difficulty);

// The remembered matches of the class, oldest first; a missing or damaged entry reads as
// fewer matches (unreadable parts are passed over).
deck::MatchHistory Load(int difficulty);

// Remembers a newly dealt match, forgetting all but the last deck::kRememberedMatches.
void RememberMatch(int difficulty, const deck::StatementList& dealt);

// Adds a question shown in place of another to the newest remembered match.
void RememberReplacement(int difficulty, const Statements& shown);

// The stored text: matches separated by ';', their questions by ',', each in hexadecimal.
std::string Format(const deck::MatchHistory& history);
deck::MatchHistory Parse(const std::string& text);

}  // namespace recentquestions
