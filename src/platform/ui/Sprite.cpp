#include "platform/ui/Sprite.h"

#include <cstdint>
#include <fstream>

namespace tw {
namespace {

// Width and height from a PNG's IHDR chunk (bytes 16..23, big-endian).
bool ReadPngSize(const std::string& head, int& w, int& h) {
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0)
        return false;
    auto be = [&](size_t at) {
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
    };
    w = static_cast<int>(be(16));
    h = static_cast<int>(be(20));
    return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& name, const std::string& path) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->path = path;
    std::ifstream in(path, std::ios::binary);
    std::string head(24, '\0');
    if (in.read(head.data(), 24))
        ReadPngSize(head, s->width, s->height);
    return s;
}

std::shared_ptr<Sprite> Sprite::FromPng(const std::string& name, std::string png) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    ReadPngSize(png, s->width, s->height);
    s->png = std::move(png);
    return s;
}

}  // namespace tw
