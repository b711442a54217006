// The one flat "sticker" style every drawn object shares: an ink outline, a flat base
// colour, a darker rim along the bottom edge, a light rim along the top and a soft shadow.
#pragma once

#include "raster/Canvas.h"

namespace tw::art {

// Three shades of one colour.
struct Tone {
    raster::Color base, light, dark;
};

// Sizes of the style's parts, in pixels, for a picture drawn at `unit` pixels per 1/128 of
// a 128-pixel icon.
struct StyleScale {
    float unit = 1;
    float Outline() const { return 4.5f * unit; }
    float Rim() const { return 7 * unit; }
    float Gloss() const { return 4 * unit; }
};

// The ink outline and soft shadow drawn under a shape (and under the shapes stacked on it).
void Backing(raster::Canvas& c, const raster::Shape& s, StyleScale k, bool shadow = true);
// The shape's face: base colour, bottom rim, top gloss.
void Face(raster::Canvas& c, const raster::Shape& s, const Tone& tone, StyleScale k);
// Backing and face together.
void Sticker(raster::Canvas& c, const raster::Shape& s, const Tone& tone, StyleScale k,
             bool shadow = true);

}  // namespace tw::art
