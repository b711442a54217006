// Breaking a label's styled text into lines that fit its width, and the largest font size at
// which a label fits its rectangle. Measuring is left to the caller, so this runs without fonts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "render/RichText.h"

namespace tw::render {

struct LinePiece {
    std::string text;
    TextStyle style;
};

struct TextLine {
    std::vector<LinePiece> pieces;  // left to right, neighbours of one style merged
    float width = 0;                // as measured
};

// The drawn width of a piece of text in one style.
using MeasureText = std::function<float(std::string_view, const TextStyle&)>;

// Lines at every '\n' and, where a line would grow wider than `maxWidth`, at spaces; a word
// wider than that gets a line of its own. Labels hold display-ready text: a paragraph with
// Arabic letters already reads left to right on screen, so its first words in reading order
// are its rightmost, and it is filled into lines from the right.
std::vector<TextLine> BreakLines(const std::vector<TextSpan>& spans, float maxWidth,
                                 const MeasureText& measure);

// Whether the text holds Arabic letters (base or presentation forms).
bool HasArabic(std::string_view text);

// The largest size from `smallest` to `largest` for which `fits` holds (fitting is taken to
// shrink with size); `smallest` when none fits.
int LargestFittingSize(int smallest, int largest, const std::function<bool(int)>& fits);

}  // namespace tw::render
