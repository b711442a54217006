// Secrets: made from the system's random source, compared and kept only as SHA-256 hashes.
#pragma once

#include <string>
#include <string_view>

namespace cloud {

// 32 random bytes as 64 hexadecimal digits.
std::string NewSecret();
// The SHA-256 of `text` as 64 hexadecimal digits.
std::string HashHex(std::string_view text);
// Equality of two texts in a time that does not depend on where they differ.
bool SameText(std::string_view a, std::string_view b);

}  // namespace cloud
