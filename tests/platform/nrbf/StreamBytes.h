// Builds serialization streams byte by byte for tests that need exact or malformed input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct StreamBytes {
    std::string bytes;

    StreamBytes& U8(uint8_t b) {
        bytes.push_back(static_cast<char>(b));
        return *this;
    }
    StreamBytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // A length-prefixed string.
    StreamBytes& Str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        do {
            U8(static_cast<uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        bytes.append(s);
        return *this;
    }
    StreamBytes& Raw(std::string_view s) {
        bytes.append(s);
        return *this;
    }
    // The stream header with the given root id.
    StreamBytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBytes& End() { return U8(11); }
};
