#include "platform/text/RightToLeft.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

#include "platform/text/Utf8.h"

namespace tw {
namespace {

// Invisible characters that steer direction or joining; once the text is shaped and turned
// they have done their work, and a plain renderer would draw them as boxes.
bool IsFormatControl(char32_t c) {
    return c == 0x061C || (c >= 0x200C && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

FriBidiParType ParType(BaseDirection base) {
    switch (base) {
        case BaseDirection::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case BaseDirection::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case BaseDirection::FirstStrong:
            return FRIBIDI_PAR_ON;
    }
    return FRIBIDI_PAR_RTL;
}

// One paragraph (text between paragraph separators), resolved and shaped once; lines of it
// can then be turned into visual order.
class Paragraph {
public:
    Paragraph(std::u32string_view text, BaseDirection base, FriBidiFlags shapeFlags)
        : chars_(text.begin(), text.end()),
          types_(chars_.size()),
          brackets_(chars_.size()),
          levels_(chars_.size()),
          props_(chars_.size()),
          dropped_(chars_.size(), false),
          dir_(ParType(base)) {
        const auto n = static_cast<FriBidiStrIndex>(chars_.size());
        if (n == 0)
            return;
        fribidi_get_bidi_types(chars_.data(), n, types_.data());
        fribidi_get_bracket_types(chars_.data(), n, types_.data(), brackets_.data());
        if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), n, &dir_,
                                                levels_.data()) == 0) {
            // Out of memory inside the library: keep the logical order.
            if (dir_ == FRIBIDI_PAR_ON)
                dir_ = FRIBIDI_PAR_LTR;
            std::fill(levels_.begin(), levels_.end(), FRIBIDI_DIR_TO_LEVEL(dir_));
        }
        fribidi_get_joining_types(chars_.data(), n, props_.data());
        fribidi_join_arabic(types_.data(), n, levels_.data(), props_.data());
        std::vector<FriBidiChar> original = chars_;
        fribidi_shape(shapeFlags, levels_.data(), n, props_.data(), chars_.data());
        // A ligature takes the place of its last letter and leaves a filler in the others.
        for (size_t i = 0; i < chars_.size(); ++i)
            dropped_[i] = chars_[i] == FRIBIDI_CHAR_FILL && original[i] != FRIBIDI_CHAR_FILL;
    }

    size_t size() const { return chars_.size(); }
    char32_t at(size_t i) const { return chars_[i]; }

    void DropFormatControls() {
        for (size_t i = 0; i < chars_.size(); ++i)
            if (IsFormatControl(chars_[i]))
                dropped_[i] = true;
    }

    std::u32string Logical() const {
        std::u32string out;
        for (size_t i = 0; i < chars_.size(); ++i)
            if (!dropped_[i])
                out.push_back(chars_[i]);
        return out;
    }

    // The characters [from, to) of the paragraph as one line in visual order.
    std::u32string Visual(size_t from, size_t to) const {
        std::vector<FriBidiLevel> levels = levels_;  // reordering adjusts trailing spaces
        std::vector<FriBidiChar> chars = chars_;
        std::vector<FriBidiStrIndex> map(chars_.size());
        std::iota(map.begin(), map.end(), 0);
        std::u32string out;
        if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types_.data(),
                                 static_cast<FriBidiStrIndex>(to - from),
                                 static_cast<FriBidiStrIndex>(from), dir_, levels.data(),
                                 chars.data(), map.data()) == 0)
            std::iota(map.begin(), map.end(), 0);
        for (size_t v = from; v < to; ++v) {
            const auto i = static_cast<size_t>(map[v]);
            if (!dropped_[i])
                out.push_back(chars_[i]);
        }
        return out;
    }

private:
    std::vector<FriBidiChar> chars_;
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiBracketType> brackets_;
    std::vector<FriBidiLevel> levels_;
    std::vector<FriBidiArabicProp> props_;
    std::vector<bool> dropped_;
    FriBidiParType dir_;
};

bool IsParagraphSeparator(char32_t c) {
    return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_BS;
}

// Calls `each` with every paragraph of the text and the separator that ends it (0 after the
// last one).
template <class F>
void ForEachParagraph(std::u32string_view text, F&& each) {
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsParagraphSeparator(text[i]))
            continue;
        each(text.substr(start, i - start), i < text.size() ? text[i] : char32_t{0});
        start = i + 1;
    }
}

constexpr FriBidiFlags kVisualShaping = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

}  // namespace

std::string ShapeArabic(std::string_view text) {
    std::u32string out;
    ForEachParagraph(DecodeUtf8(text), [&](std::u32string_view para, char32_t separator) {
        out += Paragraph(para, BaseDirection::FirstStrong, FRIBIDI_FLAGS_ARABIC).Logical();
        if (separator)
            out.push_back(separator);
    });
    return EncodeUtf8(out);
}

std::string ToVisualOrder(std::string_view text, BaseDirection base) {
    std::u32string out;
    ForEachParagraph(DecodeUtf8(text), [&](std::u32string_view para, char32_t separator) {
        Paragraph p(para, base, kVisualShaping);
        p.DropFormatControls();
        out += p.Visual(0, p.size());
        if (separator)
            out.push_back(separator);
    });
    return EncodeUtf8(out);
}

std::vector<std::string> WrapToVisualLines(std::string_view text, float maxWidth,
                                           const std::function<float(std::string_view)>& measure,
                                           BaseDirection base) {
    std::vector<std::string> lines;
    ForEachParagraph(DecodeUtf8(text), [&](std::u32string_view para, char32_t) {
        Paragraph p(para, base, kVisualShaping);
        p.DropFormatControls();
        // Spaces at either end of a wrapped line are dropped.
        size_t start = 0, last = p.size();
        while (start < last && p.at(start) == U' ')
            ++start;
        while (last > start && p.at(last - 1) == U' ')
            --last;
        if (start == last) {
            lines.emplace_back();
            return;
        }
        // Where a line may end: before each run of spaces, and at the end.
        std::vector<size_t> breaks;
        for (size_t i = start + 1; i < last; ++i)
            if (p.at(i) == U' ' && p.at(i - 1) != U' ')
                breaks.push_back(i);
        breaks.push_back(last);

        while (start < last) {
            auto next = std::upper_bound(breaks.begin(), breaks.end(), start);
            size_t end = *next;  // a word wider than the line still gets a line
            for (auto it = next + 1; it != breaks.end(); ++it) {
                if (measure(EncodeUtf8(p.Visual(start, *it))) > maxWidth)
                    break;
                end = *it;
            }
            lines.push_back(EncodeUtf8(p.Visual(start, end)));
            start = end;
            while (start < last && p.at(start) == U' ')
                ++start;
        }
    });
    return lines;
}

bool HasRightToLeftLetters(std::string_view text) {
    for (char32_t c : DecodeUtf8(text)) {
        if ((c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            continue;
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        if (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL)
            return true;
    }
    return false;
}

}  // namespace tw
