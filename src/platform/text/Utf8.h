// UTF-8 decoding and encoding: the text layer works on code points, the game on UTF-8 strings.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The code points of `text`. Every malformed or truncated sequence, overlong form, surrogate
// and value above U+10FFFF becomes one U+FFFD, so any bytes decode without failing.
std::u32string DecodeUtf8(std::string_view text);

// UTF-8 of the code points; surrogates and values above U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

bool IsValidUtf8(std::string_view text);

}  // namespace tw
