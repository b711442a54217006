#include "render/CopySource.h"

namespace tw::render {

SDL_Texture* CreateCopySource(SDL_Renderer* target, SDL_TextureAccess access, int width,
                              int height) {
    return SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, access, width | 1, height);
}

}  // namespace tw::render
