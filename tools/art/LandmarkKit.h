// What the landmark pictures share: a 512-pixel canvas with a soft ground at the bottom,
// subjects in the sticker style (one ink outline round the whole silhouette, flat parts,
// flat details), and the tones they are painted in.
#pragma once

#include <string>
#include <vector>

#include "Catalog.h"
#include "Tones.h"

namespace tw::art::landmark {

inline constexpr int kPixels = 512;
inline constexpr float kGround = 452;  // where subjects stand

inline constexpr Tone kStone{palette::kCream, palette::kWhite, raster::Hex(0xE2CFA6)};
inline constexpr Tone kSand{raster::Hex(0xF2C46B), raster::Hex(0xFFE0A0), raster::Hex(0xC98F3A)};
inline constexpr Tone kIron{raster::Hex(0xC57B4A), raster::Hex(0xE9A277), raster::Hex(0x8E5130)};
inline constexpr Tone kCopper{raster::Hex(0x6CC7A6), raster::Hex(0xA6EBD2), raster::Hex(0x3E9277)};
inline constexpr Tone kSlate{raster::Hex(0x8FA6D9), raster::Hex(0xC3D2F5), raster::Hex(0x5F76AD)};
inline constexpr Tone kSnow{palette::kWhite, palette::kWhite, palette::kMist};
inline constexpr raster::Color kWindow = raster::Hex(0x24387A);

// One subject being drawn.
class Picture {
public:
    Picture();

    // The ink outline (and shadow) round all of these parts together.
    void Silhouette(const std::vector<raster::Shape>& parts);
    // A part in the sticker style.
    void Part(const raster::Shape& s, const Tone& tone);
    // A flat detail.
    void Detail(const raster::Shape& s, raster::Color c);
    raster::Canvas& Canvas() { return canvas_; }

    void Add(Catalog& catalog, int index, const std::string& subject);

private:
    raster::Canvas canvas_;
};

// An arched opening: straight sides, a round top.
raster::Shape ArchShape(float x0, float y0, float x1, float y1);
// An onion dome standing on (x, base), `half` wide each side and `height` tall.
raster::Shape Onion(float x, float base, float half, float height);
// A row of arches across [x0, x1] between y0 and y1.
raster::Shape Arcade(float x0, float x1, float y0, float y1, int count, float gap);

}  // namespace tw::art::landmark
