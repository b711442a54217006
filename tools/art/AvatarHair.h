// Hair outlines of the avatars, drawn around a head centred at (128, 112) on a 256-pixel
// canvas: what goes behind the head and what goes over it.
#pragma once

#include <optional>

#include "AvatarLook.h"
#include "raster/Shape.h"

namespace tw::art {

struct HairShapes {
    std::optional<raster::Shape> back;   // behind head and shoulders
    std::optional<raster::Shape> front;  // over the head
    std::optional<raster::Shape> extra;  // in front of the shoulders (braids)
};

HairShapes HairFor(Hair hair);

}  // namespace tw::art
