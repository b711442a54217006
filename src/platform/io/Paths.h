// Where the game's files live: the data folder, the streaming-assets folder and the
// built-in resources that the asset step builds.
#pragma once

#include <optional>
#include <string>

namespace tw {

struct Paths {
    // The per-user data folder ($XDG_DATA_HOME/tarnwick or ~/.local/share/tarnwick) unless
    // overridden; created on first use.
    static std::string DataFolder();
    static void SetDataFolder(const std::string& dir);
    // The folder the asset step filled (built-in content, pictures, sounds, editor data).
    static std::string AssetFolder();
    static void SetAssetFolder(const std::string& dir);
    // Files shipped beside the app and read as they are.
    static std::string StreamingAssets();
};

// Built-in resources, addressed by a path inside the asset folder's "resources" folder.
struct Resources {
    static std::string PathOf(const std::string& name);
    // The text of a resource; `name` may omit the extension (".txt", ".json" are tried).
    static std::optional<std::string> LoadText(const std::string& name);
    static bool Exists(const std::string& name);
};

}  // namespace tw
