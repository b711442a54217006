#include "Catalog.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "raster/Png.h"

namespace tw::art {
namespace {

// Names are unique within a group, files across the whole catalogue.
void Check(const Entry& a, const Entry& b) {
    if (a.group == b.group && a.name == b.name)
        throw std::runtime_error("two " + a.group + " pictures named " + a.name);
    std::vector<std::string> filesA{a.file}, filesB{b.file};
    filesA.insert(filesA.end(), a.copies.begin(), a.copies.end());
    filesB.insert(filesB.end(), b.copies.begin(), b.copies.end());
    for (const auto& fa : filesA)
        for (const auto& fb : filesB)
            if (fa == fb)
                throw std::runtime_error("two pictures written to " + fa);
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

Catalog::Catalog(std::string assetFolder, const raster::Font& font)
    : folder_(std::move(assetFolder)), font_(font) {}

void Catalog::Add(Entry entry, const raster::Canvas& canvas) {
    for (const auto& e : entries_)
        Check(e, entry);
    entry.width = canvas.Width();
    entry.height = canvas.Height();
    auto rgba = canvas.ToRgba8();
    raster::WritePng(entry.width, entry.height, rgba, folder_ + "/" + entry.file);
    for (const auto& copy : entry.copies) {
        const auto target = std::filesystem::path(folder_ + "/" + copy);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(folder_ + "/" + entry.file, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    pixels_.push_back(std::move(rgba));
    entries_.push_back(std::move(entry));
}

void Catalog::Merge(Catalog&& other) {
    for (auto& e : other.entries_) {
        for (const auto& mine : entries_)
            Check(mine, e);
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
        if (!e.copies.empty()) {
            out += ", \"copies\": [";
            for (size_t c = 0; c < e.copies.size(); ++c)
                out += (c ? ", " : "") + Quoted(e.copies[c]);
            out += "]";
        }
        for (const auto& [key, value] : e.extras)
            out += ", " + Quoted(key) + ": " + Quoted(value);
        out += i + 1 < entries_.size() ? "},\n" : "}\n";
    }
    return out + "  ]\n}\n";
}

}  // namespace tw::art
