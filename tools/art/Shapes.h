// Shapes the picture families share: stars and polygons with rounded corners.
#pragma once

#include "raster/Shape.h"

namespace tw::art {

// A star with `points` tips, outer and inner radii, first tip straight up; corners rounded
// by `round` pixels.
raster::Shape Star(raster::Vec2 centre, float outer, float inner, int points = 5, float round = 0);
// A polygon whose corners are rounded by `round` pixels.
raster::Shape RoundPolygon(std::vector<raster::Vec2> points, float round);

}  // namespace tw::art
