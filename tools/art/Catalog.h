// The pictures the art generator has made: writes each PNG under the asset folder, keeps
// its pixels for the contact sheet and writes the manifest the game finds pictures by.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "raster/Canvas.h"
#include "raster/Font.h"

namespace tw::art {

// Nine-slice borders in pixels: the corners keep their size, the edges stretch one way and
// the centre both ways.
struct Border {
    int left, top, right, bottom;
};

struct Entry {
    std::string group;  // ui, ladder, badge, icon, item, chest, lifeline, prop, avatar, ...
    std::string name;   // what scenes call the picture; unique within its group
    std::string file;   // relative to the asset folder
    int width = 0, height = 0;
    std::optional<Border> border = {};  // for nine-slice pictures
    using Extras = std::vector<std::pair<std::string, std::string>>;
    Extras extras = {};  // further text fields
    // Further files holding the same picture, relative to the asset folder, for readers that
    // look for it in a second place.
    std::vector<std::string> copies = {};
};

class Catalog {
public:
    Catalog(std::string assetFolder, const raster::Font& font);

    const raster::Font& Font() const { return font_; }

    // Writes the picture to the asset folder at `entry.file` and lists it; the entry's size
    // is taken from the canvas.
    void Add(Entry entry, const raster::Canvas& canvas);

    // Appends the pictures of another catalogue (made by a job running beside this one).
    void Merge(Catalog&& other);

    const std::vector<Entry>& Entries() const { return entries_; }
    // A picture already added (the first of that name), as written.
    raster::Canvas Picture(const std::string& name) const;

    // The manifest: {"pictures": [{"name", "group", "file", "width", "height",
    // "border": {"left", "top", "right", "bottom"}?, "copies": [file, ...]?, extras...}, ...]}.
    std::string ManifestJson() const;

private:
    std::string folder_;
    const raster::Font& font_;
    std::vector<Entry> entries_;
    std::vector<std::vector<uint8_t>> pixels_;  // as written, one per entry
};

}  // namespace tw::art
