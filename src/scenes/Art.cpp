#include "scenes/Art.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/json/Record.h"

namespace art {
namespace {

struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
};
TW_JSON_FIELDS(Border, left, top, right, bottom)

struct Entry {
    std::string name;
    std::string file;
    std::optional<Border> border;
};
TW_JSON_FIELDS(Entry, name, file, border)

struct Manifest {
    std::vector<Entry> pictures;
};
TW_JSON_FIELDS(Manifest, pictures)

struct Known {
    tw::SpritePtr sprite;
    std::optional<Border> border;
};

// The manifest of the current asset folder, read once per folder.
const std::map<std::string, Known>& Catalogue() {
    static std::string folder;
    static std::map<std::string, Known> known;
    const std::string now = tw::Paths::AssetFolder();
    if (folder == now)
        return known;
    folder = now;
    known.clear();
    auto text = tw::Files::Read(now + "/art/manifest.json");
    Manifest manifest;
    if (!text || !tw::json::Read(*text, manifest)) {
        tw::Debug::LogWarning("No picture manifest in " + now + "/art");
        return known;
    }
    for (const Entry& e : manifest.pictures)
        known[e.name] = {tw::Sprite::FromFile(e.name, now + "/" + e.file), e.border};
    return known;
}

const Known* Find(const std::string& name) {
    const auto& all = Catalogue();
    auto it = all.find(name);
    if (it != all.end())
        return &it->second;
    tw::Debug::Log("No picture named " + name);
    return nullptr;
}

}  // namespace

tw::SpritePtr Picture(const std::string& name) {
    const Known* k = Find(name);
    return k ? k->sprite : nullptr;
}

void Apply(tw::Image* image, const std::string& name) {
    const Known* k = image ? Find(name) : nullptr;
    if (!k)
        return;
    image->sprite = k->sprite;
    if (k->border) {
        image->type = tw::Image::Type::Sliced;
        image->border[0] = k->border->left;
        image->border[1] = k->border->bottom;
        image->border[2] = k->border->right;
        image->border[3] = k->border->top;
    }
}

}  // namespace art
