// Right-to-left text for a renderer that draws every string from left to right: Arabic letters
// shaped into their contextual presentation forms, lines turned into visual order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The direction of a paragraph as a whole: where its first character sits and how runs of
// the other direction are placed. FirstStrong takes it from the first letter with a direction.
enum class BaseDirection { RightToLeft, LeftToRight, FirstStrong };

// Arabic letters in the forms they take in their word (isolated, initial, medial, final), with
// the mandatory lam-alef ligatures; the order of the characters is kept. Text without Arabic
// letters comes back unchanged. UTF-8 in and out; malformed bytes become U+FFFD.
std::string ShapeArabic(std::string_view text);

// The text shaped as above and turned into the order in which a left-to-right renderer must
// draw it: right-to-left runs reversed, left-to-right runs inside them (Latin words, numbers
// in European or Arabic-Indic digits) kept reading left to right, brackets mirrored, and
// direction marks and joiners removed. Every line is turned on its own, so line breaks stay
// where they were.
std::string ToVisualOrder(std::string_view text, BaseDirection base = BaseDirection::RightToLeft);

// The same for a label that wraps: the text is broken at spaces into lines no wider than
// `maxWidth` (as `measure` reports the width of a drawn line; a word wider than that gets a
// line of its own), in reading order, and each line is then turned. Breaking must come
// first: wrapping a turned text would put its first words on the last line.
std::vector<std::string> WrapToVisualLines(std::string_view text, float maxWidth,
                                           const std::function<float(std::string_view)>& measure,
                                           BaseDirection base = BaseDirection::RightToLeft);

// Whether the text holds a letter written from right to left (Arabic, Hebrew and the other
// right-to-left scripts) in its logical form. Presentation forms do not count: a text made of
// them has already been prepared for display.
bool HasRightToLeftLetters(std::string_view text);

}  // namespace tw
