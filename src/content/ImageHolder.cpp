#include "content/ImageHolder.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/json/Record.h"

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

struct ManifestPicture {
    std::string name;
    std::string group;
    std::string file;  // relative to the asset folder
};
TW_JSON_FIELDS(ManifestPicture, name, group, file)

struct PictureManifest {
    std::vector<ManifestPicture> pictures;
};
TW_JSON_FIELDS(PictureManifest, pictures)

// The art manifest of the asset folder; none when there is none or it cannot be read.
std::optional<PictureManifest> ReadManifest(const fs::path& root) {
    std::string path = (root / "art" / "manifest.json").string();
    auto text = tw::Files::Read(path);
    if (!text)
        return std::nullopt;
    PictureManifest manifest;
    if (auto status = tw::json::Read(*text, manifest); !status.ok()) {
        tw::Debug::LogWarning("The art manifest " + path + " is unreadable (" + status.message() +
                              "); the art folders are read instead");
        return std::nullopt;
    }
    return manifest;
}

std::vector<tw::SpritePtr> GroupOf(const PictureManifest& manifest, const fs::path& root,
                                   const std::string& group) {
    std::vector<tw::SpritePtr> pictures;
    for (const ManifestPicture& p : manifest.pictures)
        if (p.group == group)
            pictures.push_back(tw::Sprite::FromFile(p.name, (root / p.file).string()));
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
    if (auto manifest = ReadManifest(root)) {
        languageIconsLists = GroupOf(*manifest, root, "language");
        profileIconsList = GroupOf(*manifest, root, "avatar");
        learnPackIconsList = GroupOf(*manifest, root, "learnpack");
    } else {
        languageIconsLists = PicturesIn(root / "art" / "languageIcons");
        profileIconsList = PicturesIn(root / "art" / "profileIcons");
        learnPackIconsList = PicturesIn(root / "art" / "learnPackIcons");
    }
    if (wordImagesList.empty())
        tw::Debug::LogWarning("No flag pictures in " + assetFolder + "/flags");
}
