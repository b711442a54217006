// Textures that the renderer makes to draw from unscaled (the backdrop, kept regions, resized
// pictures), made so that copying from them is quick.
#pragma once

#include <SDL.h>

namespace tw::render {

// An ARGB texture of at least width x height, one column wider when the width is even: SDL's
// software blitter copies rows of a pitch that is a multiple of 8 bytes eight bytes at a time
// and hands any other row to memcpy, about twice as fast on this game's pictures. The column
// added is never drawn: every copy from it names the part it takes.
SDL_Texture* CreateCopySource(SDL_Renderer* target, SDL_TextureAccess access, int width,
                              int height);

}  // namespace tw::render
