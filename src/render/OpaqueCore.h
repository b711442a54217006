// The part of a picture that hides what is beneath it: drawn without blending, it paints the
// same pixels, at the cost of a copy.
#pragma once

#include <SDL.h>

namespace tw::render {

// The rectangle of a 32-bit ARGB picture left when its edge rows and columns holding pixels
// that are not fully opaque are cut away, if every pixel in it is (a flag whose outer pixels
// are soft); empty when none is.
SDL_Rect OpaqueCore(const SDL_Surface& argb);

}  // namespace tw::render
