// What one built-in avatar looks like, chosen from its number so every avatar differs and
// the same number always gives the same face.
#pragma once

#include "raster/Color.h"

namespace tw::art {

enum class Hair {
    // Men.
    Crop,
    SidePart,
    Buzz,
    Curly,
    Spiky,
    Quiff,
    Bald,
    Shoulder,
    // Women.
    Long,
    Bob,
    Bun,
    Ponytail,
    Afro,
    Pixie,
    Braids,
    Scarf,
};

struct AvatarLook {
    bool male = true;
    Hair hair = Hair::Crop;
    raster::Color skin, hairColour, shirt, backdrop, scarf;
    int mouth = 0;  // 0 closed smile, 1 open smile, 2 small smile
    bool glasses = false, beard = false, moustache = false, earrings = false, blush = false,
         cap = false;
};

// The look of avatar `index` (0-based) of the male or female set.
AvatarLook ChooseLook(bool male, int index);

}  // namespace tw::art
