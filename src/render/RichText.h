// The rich-text tags a label may hold: <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa> or a
// colour name, and their closing tags. Anything else, unknown tags included, is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace tw::render {

struct TextStyle {
    bool bold = false, italic = false;
    std::optional<Color> color;  // none: the label's own colour
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextSpan {
    std::string text;
    TextStyle style;
};

// The label's text as runs of one style each. Without `rich` the whole text is one run.
std::vector<TextSpan> ParseRichText(std::string_view text, bool rich, bool bold);

// A colour as a tag gives it: "#rrggbb", "#rrggbbaa" or a name ("red", "yellow", ...).
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace tw::render
