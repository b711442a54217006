// Reading a number written as text.
#pragma once

#include <string_view>

namespace tw {

// A whole decimal number of int's range, the whole text of it ("-3"; not "1e3", "0x5",
// "2abc", "+4" or ""); false when the text is anything else.
bool ParseInt(std::string_view text, int& out);

}  // namespace tw
