// Unicode general categories of UTF-16 code units, as text rules that look at single units
// need them (from ICU's character database).
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The UTF-16 code units of a UTF-8 text (malformed bytes become U+FFFD).
std::u16string ToUtf16(std::string_view utf8);

// A unit in a symbol category (math, currency, modifier, other) or a punctuation category
// (connector, dash, open, close, initial quote, final quote, other). A lone surrogate unit
// is neither.
bool IsSymbolOrPunctuation(char16_t unit);

}  // namespace tw
