// File names for pictures named by the content (languages, packages): the name as it is when
// it is safe in a path, otherwise with every other character replaced.
#pragma once

#include <string>

namespace tw::art {

inline std::string SafeFileName(const std::string& name) {
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        out += plain ? c : '_';
    }
    return out.empty() ? "_" : out;
}

// ASCII letters lowered; other bytes kept.
inline std::string Lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

}  // namespace tw::art
