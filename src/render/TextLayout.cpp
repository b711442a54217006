#include "render/TextLayout.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace tw::render {
namespace {

// A word or a run of spaces, possibly made of pieces of several styles.
struct Token {
    std::vector<LinePiece> pieces;
    bool space = false;
    float width = 0;
};

using Paragraph = std::vector<Token>;

// Splits the spans into paragraphs (at '\n') of words and spaces.
std::vector<Paragraph> Tokenize(const std::vector<TextSpan>& spans) {
    std::vector<Paragraph> paragraphs(1);
    for (const auto& span : spans) {
        const std::string& s = span.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                paragraphs.emplace_back();
                ++i;
                continue;
            }
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space)
                ++j;
            auto& tokens = paragraphs.back();
            if (tokens.empty() || tokens.back().space != space)
                tokens.push_back({{}, space, 0});
            tokens.back().pieces.push_back({s.substr(i, j - i), span.style});
            i = j;
        }
    }
    return paragraphs;
}

void Append(TextLine& line, const Token& t) {
    for (const auto& p : t.pieces) {
        if (!line.pieces.empty() && line.pieces.back().style == p.style)
            line.pieces.back().text += p.text;
        else
            line.pieces.push_back(p);
    }
    line.width += t.width;
}

// Greedy filling of one paragraph, tokens in the order they are placed.
std::vector<std::vector<const Token*>> Fill(const std::vector<const Token*>& tokens,
                                            float maxWidth) {
    std::vector<std::vector<const Token*>> lines(1);
    float width = 0;
    for (const Token* t : tokens) {
        auto& line = lines.back();
        if (t->space) {
            if (!line.empty()) {
                line.push_back(t);
                width += t->width;
            }
            continue;
        }
        if (!line.empty() && width + t->width > maxWidth) {
            while (!line.empty() && line.back()->space)
                line.pop_back();
            lines.push_back({t});
            width = t->width;
            continue;
        }
        line.push_back(t);
        width += t->width;
    }
    while (!lines.back().empty() && lines.back().back()->space)
        lines.back().pop_back();
    return lines;
}

}  // namespace

bool HasArabic(std::string_view text) {
    for (char32_t c : DecodeUtf8(text))
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
            (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
            return true;
    return false;
}

std::vector<TextLine> BreakLines(const std::vector<TextSpan>& spans, float maxWidth,
                                 const MeasureText& measure) {
    std::vector<TextLine> out;
    for (auto& paragraph : Tokenize(spans)) {
        bool rightToLeft = false;
        for (auto& t : paragraph) {
            for (const auto& p : t.pieces) {
                t.width += measure(p.text, p.style);
                rightToLeft = rightToLeft || (!t.space && HasArabic(p.text));
            }
        }
        std::vector<const Token*> order;
        for (const auto& t : paragraph)
            order.push_back(&t);
        if (rightToLeft)
            std::reverse(order.begin(), order.end());
        for (auto& filled : Fill(order, maxWidth)) {
            if (rightToLeft)
                std::reverse(filled.begin(), filled.end());
            TextLine line;
            for (const Token* t : filled)
                Append(line, *t);
            out.push_back(std::move(line));
        }
    }
    return out;
}

int LargestFittingSize(int smallest, int largest, const std::function<bool(int)>& fits) {
    if (largest <= smallest)
        return smallest;
    if (fits(largest))
        return largest;
    int lo = smallest, hi = largest;  // lo is taken to fit (or is the floor), hi does not
    while (hi - lo > 1) {
        int mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace tw::render
