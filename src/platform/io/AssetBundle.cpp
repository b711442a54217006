#include "platform/io/AssetBundle.h"

#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/json/Record.h"

namespace tw {
namespace {

struct BundleFile {
    std::vector<std::string> scenes;
};
TW_JSON_FIELDS(BundleFile, scenes)

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    auto text = Files::Read(path);
    if (!text) {
        Debug::LogWarning("No asset bundle at " + path);
        return nullptr;
    }
    BundleFile file;
    if (auto status = json::Read(*text, file); !status.ok()) {
        Debug::LogWarning("Asset bundle " + path + " is unreadable: " + status.message());
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::filesystem::path(path).filename().string();
    bundle->scenes_ = std::move(file.scenes);
    return bundle;
}

}  // namespace tw
