#include "FlagRim.h"

#include <cstddef>

namespace tw::flags {

bool HasSoftRim(const Rgba& f) {
    const std::size_t w = static_cast<std::size_t>(f.width), h = static_cast<std::size_t>(f.height);
    if (w < 3 || h < 3 || f.pixels.size() != w * h * 4)
        return false;
    bool soft = false;
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const uint8_t alpha = f.pixels[(y * w + x) * 4 + 3];
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            if (alpha == 255)
                continue;
            if (!rim || alpha < 128)
                return false;
            soft = true;
        }
    return soft;
}

void MakeOpaque(Rgba& f) {
    for (std::size_t i = 3; i < f.pixels.size(); i += 4)
        f.pixels[i] = 255;
}

}  // namespace tw::flags
