#include "platform/io/Paths.h"

#include <cstdlib>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"

namespace tw {
namespace {

std::string& DataOverride() {
    static std::string dir;
    return dir;
}

std::string& AssetOverride() {
    static std::string dir;
    return dir;
}

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tarnwick";
    return "tarnwick-data";
}

}  // namespace

std::string Paths::DataFolder() {
    std::string dir = DataOverride().empty() ? DefaultDataFolder() : DataOverride();
    static std::string made;
    if (made != dir) {
        if (!Files::MakeDirectories(dir))
            Debug::LogError("Cannot create the data folder " + dir);
        made = dir;
    }
    return dir;
}

void Paths::SetDataFolder(const std::string& dir) {
    DataOverride() = dir;
}

std::string Paths::AssetFolder() {
    if (!AssetOverride().empty())
        return AssetOverride();
    if (const char* env = std::getenv("TARNWICK_ASSETS"); env && *env)
        return env;
    return TARNWICK_ASSET_DIR;
}

void Paths::SetAssetFolder(const std::string& dir) {
    AssetOverride() = dir;
}

std::string Paths::StreamingAssets() {
    return AssetFolder() + "/streaming";
}

std::string Resources::PathOf(const std::string& name) {
    return Paths::AssetFolder() + "/resources/" + name;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    for (const char* ext : {"", ".txt", ".json", ".csv"})
        if (auto text = Files::Read(PathOf(name + ext)))
            return text;
    return std::nullopt;
}

bool Resources::Exists(const std::string& name) {
    for (const char* ext : {"", ".txt", ".json", ".csv", ".png"})
        if (Files::Exists(PathOf(name + ext)))
            return true;
    return false;
}

}  // namespace tw
