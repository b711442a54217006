#include "platform/io/TextAsset.h"

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"

namespace tw {

std::shared_ptr<TextAsset> TextAsset::FromFile(std::string path) {
    auto asset = std::make_shared<TextAsset>();
    asset->path_ = std::move(path);
    return asset;
}

std::shared_ptr<TextAsset> TextAsset::FromText(std::string text) {
    auto asset = std::make_shared<TextAsset>();
    asset->text_ = std::move(text);
    asset->loaded_ = true;
    return asset;
}

const std::string& TextAsset::text() {
    if (!loaded_) {
        loaded_ = true;
        if (auto text = Files::Read(path_))
            text_ = std::move(*text);
        else
            Debug::LogError("Cannot read the text asset " + path_);
    }
    return text_;
}

}  // namespace tw
