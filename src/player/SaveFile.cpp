#include "player/SaveFile.h"

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "player/PlayerStatFormat.h"

std::string PlayerStatFilePath() {
    return tw::Paths::DataFolder() + "/version75.flags";
}

bool WritePlayerStatFile(const std::string& path, const PlayerStat& stat) {
    // One buffer for every save: a fresh megabyte for a picture each time costs more in page
    // faults than the serializing itself.
    thread_local std::string bytes;
    if (!SerializePlayerStat(stat, bytes)) {
        tw::Debug::LogError("Profile not saved: the record cannot be encoded");
        return false;
    }
    std::string error;
    if (!tw::Files::WriteAtomic(path, bytes, &error)) {
        tw::Debug::LogError("Profile not saved: " + error);
        return false;
    }
    return true;
}

std::optional<PlayerStat> ReadPlayerStatFile(const std::string& path) {
    if (!tw::Files::Exists(path))
        return std::nullopt;
    auto bytes = tw::Files::Read(path);
    if (!bytes) {
        tw::Debug::LogWarning("Save file " + path + " cannot be read");
        return std::nullopt;
    }
    auto stat = DeserializePlayerStat(*bytes);
    if (!stat)
        tw::Debug::LogWarning("Save file " + path + " does not hold a profile record");
    return stat;
}
