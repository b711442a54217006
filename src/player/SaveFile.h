// The save file: one PlayerStat record in the data folder, rewritten whole on every save.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "player/PlayerStat.h"

// "/version75.flags" in the data folder.
std::string PlayerStatFilePath();

// The largest save file read: a record with the largest uploaded picture is far smaller.
inline constexpr size_t kMaxSaveFileBytes = 64u << 20;

// Serializes `stat` and replaces the file at `path` through a flushed temporary file, so that a
// crash at any moment leaves either the old record or the new one. A failed write is logged and
// gives false (with the reason in `error` when given); the old file is then untouched.
bool WritePlayerStatFile(const std::string& path, const PlayerStat& stat,
                         std::string* error = nullptr);

// What was wrong with a save file that is there but gave no record.
struct SaveFileProblem {
    std::string kind;    // "unreadable" (cannot be opened or read, or too large) or "undecodable"
    std::string detail;  // the reason, for the debug log
};

// The record in the file at `path`, its values brought into their ranges (each change logged);
// nothing when the file is missing, cannot be read, is too large or does not hold a PlayerStat.
// In the last three cases `problem` (when given) says what was wrong.
std::optional<PlayerStat> ReadPlayerStatFile(const std::string& path,
                                             SaveFileProblem* problem = nullptr);
