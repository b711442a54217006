#include "match/OpponentList.h"

#include "platform/engine/Random.h"

namespace opponents {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
    return Split(text, '\n');
}

std::optional<OpponentLine> ParseLine(const std::string& line) {
    std::string clean = line;
    if (!clean.empty() && clean.back() == '\r')
        clean.pop_back();
    const std::vector<std::string> fields = Split(clean, ',');
    if (fields.size() < 5)
        return std::nullopt;
    OpponentLine out;
    out.name = fields[1];
    out.country = fields[2];
    out.picture = fields[4].substr(0, fields[4].find('.'));
    return out;
}

std::optional<OpponentLine> Draw(const std::string& listText) {
    const std::vector<std::string> lines = SplitLines(listText);
    const int last = static_cast<int>(lines.size()) - 2;
    if (last < 1)
        return std::nullopt;
    return ParseLine(lines[tw::Random::Range(1, last + 1)]);
}

}  // namespace opponents
