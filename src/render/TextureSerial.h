// A number for every texture the renderer makes, so that a texture made at the address of a
// freed one is never taken for it when frames are compared.
#pragma once

#include <cstdint>

namespace tw::render {

inline uint64_t NextTextureSerial() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace tw::render
