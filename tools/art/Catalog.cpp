#include "Catalog.h"

#include <stdexcept>

#include "raster/Png.h"

namespace tw::art {
namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

Catalog::Catalog(std::string assetFolder, const raster::Font& font)
    : folder_(std::move(assetFolder)), font_(font) {}

void Catalog::Add(Entry entry, const raster::Canvas& canvas) {
    for (const auto& e : entries_)
        if (e.name == entry.name)
            throw std::runtime_error("two pictures named " + entry.name);
    entry.width = canvas.Width();
    entry.height = canvas.Height();
    auto rgba = canvas.ToRgba8();
    raster::WritePng(entry.width, entry.height, rgba, folder_ + "/" + entry.file);
    pixels_.push_back(std::move(rgba));
    entries_.push_back(std::move(entry));
}

void Catalog::Merge(Catalog&& other) {
    for (auto& e : other.entries_) {
        for (const auto& mine : entries_)
            if (mine.name == e.name)
                throw std::runtime_error("two pictures named " + e.name);
        entries_.push_back(std::move(e));
    }
    for (auto& p : other.pixels_)
        pixels_.push_back(std::move(p));
    other.entries_.clear();
    other.pixels_.clear();
}

raster::Canvas Catalog::Picture(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name)
            return raster::Canvas::FromRgba8(entries_[i].width, entries_[i].height, pixels_[i]);
    throw std::runtime_error("no picture named " + name);
}

std::string Catalog::ManifestJson() const {
    std::string out = "{\n  \"pictures\": [\n";
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        out += "    {\"name\": " + Quoted(e.name) + ", \"group\": " + Quoted(e.group) +
               ", \"file\": " + Quoted(e.file) + ", \"width\": " + std::to_string(e.width) +
               ", \"height\": " + std::to_string(e.height);
        if (e.border)
            out += ", \"border\": {\"left\": " + std::to_string(e.border->left) +
                   ", \"top\": " + std::to_string(e.border->top) +
                   ", \"right\": " + std::to_string(e.border->right) +
                   ", \"bottom\": " + std::to_string(e.border->bottom) + "}";
        for (const auto& [key, value] : e.extras)
            out += ", " + Quoted(key) + ": " + Quoted(value);
        out += i + 1 < entries_.size() ? "},\n" : "}\n";
    }
    return out + "  ]\n}\n";
}

}  // namespace tw::art
