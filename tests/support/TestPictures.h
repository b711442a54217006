// Small PNG pictures made for drawing tests: a plain colour, or a rectangle with a border.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/engine/Math.h"

namespace test {

// A w x h picture filled with `fill`, with a `border`-pixel frame in `edge`; its PNG bytes.
inline std::string MakePng(int w, int h, SDL_Color fill, int border = 0, SDL_Color edge = {}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto map = [&](SDL_Color c) { return SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a); };
    SDL_FillRect(s, nullptr, map(border > 0 ? edge : fill));
    if (border > 0) {
        SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
        SDL_FillRect(s, &inner, map(fill));
    }
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    rw->hidden.unknown.data1 = &bytes;
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)
            ->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* ctx) {
        SDL_FreeRW(ctx);
        return 0;
    };
    IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace test
