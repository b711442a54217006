// The save file: one PlayerStat record in the data folder, rewritten whole on every save.
#pragma once

#include <optional>
#include <string>

#include "player/PlayerStat.h"

// "/version75.flags" in the data folder.
std::string PlayerStatFilePath();

// Serializes `stat` and replaces the file at `path` through a flushed temporary file, so that a
// crash at any moment leaves either the old record or the new one. A failed write is logged and
// gives false; the old file is then untouched.
bool WritePlayerStatFile(const std::string& path, const PlayerStat& stat);

// The record in the file at `path`; nothing when the file is missing, cannot be read or does
// not hold a PlayerStat (the last two are logged).
std::optional<PlayerStat> ReadPlayerStatFile(const std::string& path);
