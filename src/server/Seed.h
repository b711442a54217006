// Seeding a store: the game's content document at "GameData", its version written as the text
// the game's version check reads, and, while there is none, one player record that any player
// can reach, so that a first leaderboard is never empty.
#pragma once

#include <string>

#include "server/Storage.h"

namespace cloud {

// Puts `content` (JSON text) at "GameData" (only when GameData is absent if `onlyIfEmpty`)
// and a first player record when "UserData/users" holds none. Returns what was done, for the
// log. Throws a Refusal for content that is not a JSON object, a StorageError when it cannot
// be stored.
std::string Seed(Storage& storage, const std::string& content, bool onlyIfEmpty);

}  // namespace cloud
