// A picture of every generated sound's waveform, for looking them over (written to the
// build folder, not shipped).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Signal.h"
#include "raster/Canvas.h"
#include "raster/Font.h"

namespace tw::sound {

raster::Canvas WaveformSheet(const std::vector<std::pair<std::string, const Signal*>>& sounds,
                             const raster::Font& font);

}  // namespace tw::sound
