// How each level of the map is presented (editor content): its name, landmark picture,
// background colour and the particle effect that plays while it is selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

enum class ParticleTypes : int32_t {
    Breeze = 0,
    GreenLeaf = 1,
    Rain = 2,
    Snow = 3,
    Shine = 4,
};

struct LvlImg {
    std::string name;
    tw::SpritePtr land_mark;
    tw::Color bg_color;
    ParticleTypes particleType = ParticleTypes::Breeze;
};

struct LevelImages {
    std::vector<LvlImg> level_images;  // one per level, in level order
};

// One particle effect of the level map, switched on while a level of its type is selected.
struct LevelParticle {
    tw::Ref<tw::GameObject> particle;
    ParticleTypes particleType = ParticleTypes::Breeze;
};
