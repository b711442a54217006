/*
 * Finds the opaque rectangle inside a picture by trimming its edges, then checks what is left. A
 * see-through pixel enclosed by opaque edges makes the whole answer empty, as no smaller rectangle
 * is sought.
 */
#include "render/OpaqueCore.h"

namespace tw::render {

SDL_Rect OpaqueCore(const SDL_Surface& argb) {
    auto opaque = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) +
                                                          y * argb.pitch);
        return (row[x] >> 24) == 0xff;
    };
    auto rowOpaque = [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (!opaque(x, y))
                return false;
        return true;
    };
    auto columnOpaque = [&](int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            if (!opaque(x, y))
                return false;
        return true;
    };
    // One row or column off each side in turn, so that a soft left column does not take
    // every row with it.
    int x0 = 0, y0 = 0, x1 = argb.w, y1 = argb.h;
    // Stops after a round that cuts nothing, when all four edges are opaque. A 4x4 picture with
    // only its corners soft loses its top and bottom rows, and gives {0, 1, 4, 2}.
    for (bool cut = true; cut && x0 < x1 && y0 < y1;) {
        cut = false;
        if (!rowOpaque(y0, x0, x1))
            ++y0, cut = true;
        if (y0 < y1 && !rowOpaque(y1 - 1, x0, x1))
            --y1, cut = true;
        if (y0 < y1 && !columnOpaque(x0, y0, y1))
            ++x0, cut = true;
        if (y0 < y1 && x0 < x1 && !columnOpaque(x1 - 1, y0, y1))
            --x1, cut = true;
    }
    if (x0 >= x1 || y0 >= y1)
        return {0, 0, 0, 0};
    // The edges are known to be opaque by now, so only the inside is read.
    for (int y = y0 + 1; y < y1 - 1; ++y)
        if (!rowOpaque(y, x0 + 1, x1 - 1))
            return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tw::render
