#include "player/SaveFile.h"

#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "player/PlayerStatFormat.h"
#include "player/PlayerStatRanges.h"

std::string PlayerStatFilePath() {
    return tw::Paths::DataFolder() + "/version75.flags";
}

bool WritePlayerStatFile(const std::string& path, const PlayerStat& stat, std::string* error) {
    // One buffer for every save: a fresh megabyte for a picture each time costs more in page
    // faults than the serializing itself.
    thread_local std::string bytes;
    std::string why = "the record cannot be encoded";
    if (SerializePlayerStat(stat, bytes) && tw::Files::WriteAtomic(path, bytes, &why))
        return true;
    tw::Debug::LogError("Profile not saved: " + why);
    if (error)
        *error = why;
    return false;
}

std::optional<PlayerStat> ReadPlayerStatFile(const std::string& path, SaveFileProblem* problem) {
    if (!tw::Files::Exists(path))
        return std::nullopt;
    // Something else in the file's place (a folder) holds no bytes of a profile: it is left
    // where it is, and saves fail until it goes.
    if (std::error_code ec; !std::filesystem::is_regular_file(path, ec)) {
        tw::Debug::LogWarning("Save file " + path + " is not a file");
        return std::nullopt;
    }
    SaveFileProblem found;
    auto bytes = tw::Files::Read(path, kMaxSaveFileBytes, &found.detail);
    std::optional<PlayerStat> stat;
    if (!bytes)
        found.kind = "unreadable";
    else if (!(stat = DeserializePlayerStat(*bytes)))
        found = {"undecodable", "it does not hold a profile record"};
    if (!stat) {
        tw::Debug::LogWarning("Save file " + path + " gives no profile: " + found.detail);
        if (problem)
            *problem = std::move(found);
        return std::nullopt;
    }
    BringIntoRange(*stat);
    return stat;
}
