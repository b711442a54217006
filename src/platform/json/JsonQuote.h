// JSON string literals for hand-written JSON output (the dump, the analytics lines).
#pragma once

#include <string>

namespace tw {

// The text as a quoted JSON string, with the characters JSON needs escaped.
std::string JsonQuote(const std::string& text);

// Appends "," before every item but the first.
struct JsonSeparator {
    bool first = true;
    const char* next() {
        bool was = first;
        first = false;
        return was ? "" : ",";
    }
};

}  // namespace tw
