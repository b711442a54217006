#include "content/ImageHolder.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/Debug.h"

namespace fs = std::filesystem;

tw::Ref<ImageHolder> ImageHolder::instance_;

namespace {

// The PNG pictures of a folder, by file name; none when the folder is missing.
std::vector<tw::SpritePtr> PicturesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png" && it->is_regular_file(ec))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::vector<tw::SpritePtr> pictures;
    pictures.reserve(files.size());
    for (const fs::path& file : files)
        pictures.push_back(tw::Sprite::FromFile(file.stem().string(), file.string()));
    return pictures;
}

}  // namespace

void ImageHolder::Awake() {
    tw::KeepSingleInstance(this, instance_);
}

tw::SpritePtr ImageHolder::FindByName(const std::vector<tw::SpritePtr>& list,
                                      std::string_view name) {
    for (const tw::SpritePtr& picture : list)
        if (picture && picture->name == name)
            return picture;
    return nullptr;
}

void ImageHolder::LoadPictures(const std::string& assetFolder) {
    fs::path root(assetFolder);
    wordImagesList = PicturesIn(root / "flags");
    languageIconsLists = PicturesIn(root / "art" / "languageIcons");
    profileIconsList = PicturesIn(root / "art" / "profileIcons");
    learnPackIconsList = PicturesIn(root / "art" / "learnPackIcons");
    if (wordImagesList.empty())
        tw::Debug::LogWarning("No flag pictures in " + assetFolder + "/flags");
}
