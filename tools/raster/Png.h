// Writes canvases as PNG files.
#pragma once

#include <string>

#include "Canvas.h"

namespace tw::raster {

// Writes the canvas to `path`, creating missing folders; throws std::runtime_error on failure.
void WritePng(const Canvas& canvas, const std::string& path);
// Writes straight-alpha 8-bit RGBA rows (as Canvas::ToRgba8 gives them).
void WritePng(int width, int height, const std::vector<uint8_t>& rgba, const std::string& path);

}  // namespace tw::raster
