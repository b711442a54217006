// The limits of a player's cloud record, held to alike by the game that writes it and the server.
#pragma once

#include <cstddef>

// Characters (code points) of a record's "playerName" and "profileIcon".
constexpr size_t kMaxPlayerNameCharacters = 32;
constexpr size_t kMaxProfileIconCharacters = 64;

// What the name fields let a player type: never more than a record may hold.
constexpr int kNameFieldCharacters = 20;
static_assert(kNameFieldCharacters <= static_cast<int>(kMaxPlayerNameCharacters));
