// The interface sounds, one per sound identifier, named as the identifiers are.
#pragma once

#include <string>
#include <vector>

#include "Signal.h"

namespace tw::sound {

struct Effect {
    std::string name;
    Signal signal;
};

// All 23, in identifier order (click_audio is 0, addHint is 22).
std::vector<Effect> MakeEffects();

}  // namespace tw::sound
