// A picture as the game holds it: a name and the PNG file it comes from (or PNG bytes held in
// memory). Pixels are decoded by whoever draws it.
#pragma once

#include <memory>
#include <string>

namespace tw {

struct Sprite {
    std::string name;
    std::string path;  // PNG file; empty when the picture lives in `png`
    std::string png;   // PNG bytes of a picture made at run time (an uploaded avatar)
    int width = 0, height = 0;

    // A sprite for a PNG file; width and height are read from the file's header.
    static std::shared_ptr<Sprite> FromFile(const std::string& name, const std::string& path);
    static std::shared_ptr<Sprite> FromPng(const std::string& name, std::string png);
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace tw
