// The part-covered outer rows and columns that rasterising leaves on a flag whose edge falls
// between two pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace tw::flags {

// 8-bit RGBA rows, straight alpha.
struct Rgba {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// Whether the flag is a rectangle with a soft edge: every pixel inside its outermost rows and
// columns opaque, and those at least half covered, some of them not fully. Not so for a flag
// opaque to its edges, nor for one with soft or transparent parts (a flag that is not a
// rectangle, or a rim barely covered).
bool HasSoftRim(const Rgba& flag);

// Makes every pixel fully opaque, keeping its colour.
void MakeOpaque(Rgba& flag);

}  // namespace tw::flags
