// The name prompt's rules: what a player name may hold and how long it must be.
#pragma once

#include <string>
#include <string_view>

#include "server/Limits.h"

// What the name fields let a player type: never more than a cloud record may hold.
constexpr int kNameFieldCharacters = 20;
static_assert(kNameFieldCharacters <= static_cast<int>(cloud::kMaxPlayerNameCharacters));

// Empty for a valid name; otherwise the message that says why it is refused. The text is
// examined one UTF-16 code unit at a time: a symbol or punctuation unit refuses it, and so
// does a length below three units.
std::string CheckPlayerName(std::string_view name);

// The name as a cloud record may hold it: its first cloud::kMaxPlayerNameCharacters characters
// (code points of the UTF-8 text, counted as the server counts them).
std::string FitPlayerName(std::string_view name);
