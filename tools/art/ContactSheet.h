// A contact sheet: every generated picture as a labelled thumbnail on the night background,
// for looking the art over (written to the build folder, not shipped).
#pragma once

#include "Catalog.h"

namespace tw::art {

raster::Canvas ContactSheet(const Catalog& catalog);

}  // namespace tw::art
