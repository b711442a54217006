// The built-in opponent name lists: one opponent a line after a header line, fields separated
// by commas (1: display name, 2: country name, 4: picture file), and the draw of one of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct OpponentLine {
    std::string name;
    std::string country;
    std::string picture;  // the picture's name, without its extension
};

namespace opponents {

// The list split at line feeds; the element after the last line feed is kept (empty).
std::vector<std::string> SplitLines(const std::string& text);
// A line with at least five fields; none for a shorter one.
std::optional<OpponentLine> ParseLine(const std::string& line);
// A uniformly drawn line from 1 to (elements - 2): the header and the element after the last
// line feed are never drawn. None when the list has no such line or it is malformed.
std::optional<OpponentLine> Draw(const std::string& listText);

}  // namespace opponents
