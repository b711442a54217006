#include "render/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tw::render {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct Named {
    const char* name;
    unsigned rgb;
};

constexpr Named kNames[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

// One recognised tag, or nothing when the text between '<' and '>' is not one.
struct Tag {
    enum Kind { Bold, Italic, ColorTag } kind;
    bool closing = false;
    Color color;
};

std::optional<Tag> ReadTag(std::string_view inside) {
    bool closing = !inside.empty() && inside[0] == '/';
    if (closing)
        inside.remove_prefix(1);
    std::string name = Lower(inside.substr(0, inside.find('=')));
    if (name == "b" && inside.size() == 1)
        return Tag{Tag::Bold, closing, {}};
    if (name == "i" && inside.size() == 1)
        return Tag{Tag::Italic, closing, {}};
    if (name != "color")
        return std::nullopt;
    if (closing)
        return inside.size() == 5 ? std::optional<Tag>(Tag{Tag::ColorTag, true, {}}) : std::nullopt;
    size_t eq = inside.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::string_view value = inside.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    auto color = ParseTagColor(value);
    if (!color)
        return std::nullopt;
    return Tag{Tag::ColorTag, false, *color};
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if ((hex.size() != 6 && hex.size() != 8) ||
            !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
            return std::nullopt;
        unsigned long v = std::strtoul(std::string(hex).c_str(), nullptr, 16);
        if (hex.size() == 6)
            return Color::Hex(static_cast<unsigned>(v));
        return Color::Hex(static_cast<unsigned>(v >> 8), (v & 0xff) / 255.f);
    }
    std::string name = Lower(value);
    for (const auto& n : kNames)
        if (name == n.name)
            return Color::Hex(n.rgb);
    return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view text, bool rich, bool bold) {
    std::vector<TextSpan> out;
    TextStyle base;
    base.bold = bold;
    if (!rich) {
        if (!text.empty())
            out.push_back({std::string(text), base});
        return out;
    }
    int bolds = 0, italics = 0;
    std::vector<Color> colors;
    auto style = [&] {
        TextStyle s;
        s.bold = bold || bolds > 0;
        s.italic = italics > 0;
        if (!colors.empty())
            s.color = colors.back();
        return s;
    };
    auto append = [&](std::string_view piece) {
        if (piece.empty())
            return;
        TextStyle s = style();
        if (!out.empty() && out.back().style == s)
            out.back().text += piece;
        else
            out.push_back({std::string(piece), s});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, open - i));
        size_t close = text.find('>', open + 1);
        std::optional<Tag> tag;
        if (close != std::string_view::npos)
            tag = ReadTag(text.substr(open + 1, close - open - 1));
        if (!tag) {
            append("<");
            i = open + 1;
            continue;
        }
        switch (tag->kind) {
            case Tag::Bold:
                bolds = tag->closing ? std::max(0, bolds - 1) : bolds + 1;
                break;
            case Tag::Italic:
                italics = tag->closing ? std::max(0, italics - 1) : italics + 1;
                break;
            case Tag::ColorTag:
                if (!tag->closing)
                    colors.push_back(tag->color);
                else if (!colors.empty())
                    colors.pop_back();
                break;
        }
        i = close + 1;
    }
    return out;
}

}  // namespace tw::render
