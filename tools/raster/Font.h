// Text as shapes: glyph outlines of a TrueType font, flattened into an even-odd polygon so
// text is filled, outlined and anti-aliased like every other shape.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Shape.h"

namespace tw::raster {

class Font {
public:
    // Reads the font file; throws std::runtime_error when it cannot be read or parsed.
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The text, its glyphs `capHeight` pixels tall for capitals, with the visual centre of
    // its ink at `centre`. UTF-8; characters the font lacks are skipped.
    Shape Text(std::string_view utf8, Vec2 centre, float capHeight) const;
    // As Text, scaled down where needed so the ink fits within `maxWidth`.
    Shape TextFitted(std::string_view utf8, Vec2 centre, float capHeight, float maxWidth) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tw::raster
