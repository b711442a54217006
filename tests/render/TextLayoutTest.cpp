#include <gtest/gtest.h>

#include "render/RichText.h"
#include "render/TextLayout.h"

using namespace tw;
using namespace tw::render;

namespace {

struct Piece {
    Piece(std::string t, bool b = false, bool i = false, std::optional<unsigned> c = {})
        : text(std::move(t)), bold(b), italic(i), rgb(c) {}
    std::string text;
    bool bold, italic;
    std::optional<unsigned> rgb;
};

struct TagCase {
    std::string text;
    bool rich;
    std::vector<Piece> spans;
};

void PrintTo(const TagCase& c, std::ostream* os) {
    *os << c.text << (c.rich ? "" : " (plain)");
}

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, SplitTheTextIntoStyledRuns) {
    const auto& c = GetParam();
    auto spans = ParseRichText(c.text, c.rich, false);
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text;
        EXPECT_EQ(spans[i].style.bold, c.spans[i].bold) << c.text << " #" << i;
        EXPECT_EQ(spans[i].style.italic, c.spans[i].italic) << c.text << " #" << i;
        ASSERT_EQ(spans[i].style.color.has_value(), c.spans[i].rgb.has_value())
            << c.text << " #" << i;
        if (c.spans[i].rgb) {
            EXPECT_EQ(*spans[i].style.color, Color::Hex(*c.spans[i].rgb)) << c.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Labels, RichTextTags,
    ::testing::Values(TagCase{"plain", true, {{"plain"}}},
                      TagCase{"<b>Bold</b> rest", true, {{"Bold", true}, {" rest"}}},
                      TagCase{"<color=#ff0000>red</color> plain",
                              true,
                              {{"red", false, false, 0xff0000}, {" plain"}}},
                      TagCase{"<color=yellow>named", true, {{"named", false, false, 0xffff00}}},
                      TagCase{
                          "<b>bold <i>both</i></b>", true, {{"bold ", true}, {"both", true, true}}},
                      TagCase{"<color=#ff0000>a<color=#00ff00>b</color>c</color>",
                              true,
                              {{"a", false, false, 0xff0000},
                               {"b", false, false, 0x00ff00},
                               {"c", false, false, 0xff0000}}},
                      TagCase{"a<unknown>b", true, {{"a<unknown>b"}}},
                      TagCase{"1 < 2 and 3 > 2", true, {{"1 < 2 and 3 > 2"}}},
                      TagCase{"<color=#12>bad</color>", true, {{"<color=#12>bad"}}},
                      TagCase{"</b>stray", true, {{"stray"}}},
                      TagCase{"<b>shown</b>", false, {{"<b>shown</b>"}}}));

TEST(RichTextTags, AColourWithAlphaKeepsIt) {
    auto spans = ParseRichText("<color=#00ff0080>x", true, false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].style.color->a, 128 / 255.f, 1e-6);
    EXPECT_EQ(spans[0].style.color->g, 1);
}

// Every byte 10 units wide.
float Width(std::string_view text, const TextStyle&) {
    return 10.f * static_cast<float>(text.size());
}

std::vector<std::string> Lines(const std::string& text, float width) {
    std::vector<std::string> out;
    for (auto& line : BreakLines(ParseRichText(text, true, false), width, Width)) {
        std::string s;
        for (auto& p : line.pieces)
            s += p.text;
        out.push_back(s);
    }
    return out;
}

using L = std::vector<std::string>;

TEST(LineBreaks, FillLinesUpToTheWidthAndBreakAtSpacesAndNewlines) {
    EXPECT_EQ(Lines("aa bb cc", 50), (L{"aa bb", "cc"}));
    EXPECT_EQ(Lines("aa bb cc", 80), (L{"aa bb cc"}));
    EXPECT_EQ(Lines("aa   bb", 30), (L{"aa", "bb"})) << "spaces at a break are dropped";
    EXPECT_EQ(Lines("aa\nbb", 1000), (L{"aa", "bb"}));
    EXPECT_EQ(Lines("a\n\nb", 1000), (L{"a", "", "b"}));
    EXPECT_EQ(Lines("abcdefgh ij", 30), (L{"abcdefgh", "ij"}))
        << "a long word has a line of its own";
    EXPECT_EQ(Lines("<b>ab</b>cd ef", 40), (L{"abcd", "ef"})) << "a word may change style";
}

TEST(LineBreaks, KeepStylesAndMeasureEachLine) {
    auto lines = BreakLines(ParseRichText("<b>ab</b> cd", true, false), 1000, Width);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_TRUE(lines[0].pieces[0].style.bold);
    EXPECT_EQ(lines[0].pieces[1].text, " cd");
    EXPECT_FLOAT_EQ(lines[0].width, 50);
}

TEST(LineBreaks, AnArabicParagraphStartsItsFirstLineWithItsRightmostWords) {
    // Display order of the words alef, beh, jeem (read from the right): "jeem beh alef".
    const std::string alef = "\xD8\xA7", beh = "\xD8\xA8", jeem = "\xD8\xAC";
    auto lines = Lines(jeem + " " + beh + " " + alef, 50);
    EXPECT_EQ(lines, (L{beh + " " + alef, jeem}));
}

TEST(BestFit, FindsTheLargestSizeThatFits) {
    auto upTo = [](int limit) { return [limit](int s) { return s <= limit; }; };
    EXPECT_EQ(LargestFittingSize(10, 60, upTo(37)), 37);
    EXPECT_EQ(LargestFittingSize(10, 60, upTo(100)), 60);
    EXPECT_EQ(LargestFittingSize(10, 60, upTo(5)), 10) << "the smallest when nothing fits";
    EXPECT_EQ(LargestFittingSize(40, 30, upTo(5)), 40);
}

}  // namespace
