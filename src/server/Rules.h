// Who may read and write where, and what a user record must look like.
#pragma once

#include <optional>
#include <string>

#include "platform/json/Node.h"
#include "server/Path.h"

namespace cloud {

// Open to anyone: "GameData" and "UserData/users" with everything below them.
bool ReadIsOpen(const Segments& path);

// The player id whose secret may write at `path` (below "UserData/users/<id>"), or nothing
// when only the administrator may.
std::optional<std::string> OwnerOf(const Segments& path);

// Whether a write at `path` may change every user record at once: the root, "UserData" and
// "UserData/users".
bool CoversUsers(const Segments& path);

// Why `record` may not stand at "UserData/users/<id>", or empty when it may: an object of
// exactly "userId" (equal to the key), "playerName" (1 to 32 characters, no "#"),
// "profileIcon" (at most 64 characters) and "earnedCoins" (an integer from 0 to 2^31 - 1).
std::string RecordProblem(const std::string& id, const tw::json::Node& record);

}  // namespace cloud
