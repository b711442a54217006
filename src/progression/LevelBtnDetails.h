// One entry of a per-mode level list: the stored level fields, whether it is listed, and its
// picture. The stored record with the same id holds its saved state.
#pragma once

#include "platform/ui/Sprite.h"
#include "player/SavingButtonDetails.h"

struct LevelBtnDetails : SavingButtonDetails {
    bool visible = false;
    tw::SpritePtr profile_picture;
};
