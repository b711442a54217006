// Engine colours (0 to 1 floats) as SDL's bytes.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace tw::render {

inline Uint8 ColorByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// The colour with its alpha multiplied by `alpha`.
inline SDL_Color ToSdlColor(Color c, float alpha = 1) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a * alpha)};
}

}  // namespace tw::render
