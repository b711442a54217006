#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/RightToLeft.h"
#include "platform/text/Utf8.h"

using namespace tw;

namespace {

std::u32string Shaped(const std::string& text) {
    return DecodeUtf8(ShapeArabic(text));
}
std::u32string Visual(const std::string& text) {
    return DecodeUtf8(ToVisualOrder(text));
}

struct ShapeCase {
    const char* what;
    std::string text;
    std::u32string forms;
};

}  // namespace

TEST(ShapeArabic, LettersTakeTheirFormInTheWord) {
    const std::vector<ShapeCase> cases = {
        {"isolated beh", "ب", U"\uFE8F"},
        {"initial, medial, final (bayt)", "بيت", U"\uFE91\uFEF4\uFE96"},
        {"right-joining letters stay apart (dar)", "دار", U"\uFEA9\uFE8D\uFEAD"},
        {"lam-alef alone", "لا", U"\uFEFB"},
        {"lam-alef after a joining letter (salam)", "سلام", U"\uFEB3\uFEFC\uFEE1"},
        {"lam-alef with hamza", "لأ", U"\uFEF7"},
        {"a vowel mark does not break the joining", "بَيت", U"\uFE91\u064E\uFEF4\uFE96"},
        {"words are shaped apart", "بيت بيت", U"\uFE91\uFEF4\uFE96 \uFE91\uFEF4\uFE96"},
        {"Latin is left alone", "Hello, world 42", U"Hello, world 42"},
        {"order is kept around Latin", "ب abc", U"\uFE8F abc"},
        {"empty", "", U""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shaped(c.text), c.forms) << c.what;
}

TEST(ToVisualOrder, RightToLeftRunsAreReversedAndOtherRunsKeepTheirOrder) {
    const std::vector<ShapeCase> cases = {
        {"one word", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        {"two words", "بيت دار", U"\uFEAD\uFE8D\uFEA9 \uFE96\uFEF4\uFE91"},
        {"European digits read left to right", "ب 125", U"125 \uFE8F"},
        {"Arabic-Indic digits read left to right", "ب ١٢٥", U"\u0661\u0662\u0665 \uFE8F"},
        {"Latin inside Arabic", "ب abc د", U"\uFEA9 abc \uFE8F"},
        {"brackets are mirrored", "(ب)", U"(\uFE8F)"},
        {"direction marks are dropped", "\u200Fب\u200E", U"\uFE8F"},
        {"each line is turned on its own", "سلام\nب د", U"\uFEE1\uFEFC\uFEB3\n\uFEA9 \uFE8F"},
        {"Latin alone is unchanged", "Hello world", U"Hello world"},
        {"empty", "", U""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Visual(c.text), c.forms) << c.what;
}

TEST(ToVisualOrder, BaseDirectionPlacesMixedRuns) {
    EXPECT_EQ(DecodeUtf8(ToVisualOrder("abc ب", BaseDirection::RightToLeft)), U"\uFE8F abc");
    EXPECT_EQ(DecodeUtf8(ToVisualOrder("abc ب", BaseDirection::LeftToRight)), U"abc \uFE8F");
    EXPECT_EQ(DecodeUtf8(ToVisualOrder("abc ب", BaseDirection::FirstStrong)), U"abc \uFE8F");
    EXPECT_EQ(DecodeUtf8(ToVisualOrder("ب abc", BaseDirection::FirstStrong)), U"abc \uFE8F");
}

TEST(ToVisualOrder, MalformedBytesNeverBreakTheOutput) {
    const std::vector<std::string> inputs = {
        "\xff\xfe", "\xd8", "ب\xe2\x82", "\xed\xa0\x80سلام", std::string("ب\0د", 5),
    };
    for (const auto& in : inputs) {
        const std::string shaped = ShapeArabic(in), visual = ToVisualOrder(in);
        EXPECT_TRUE(IsValidUtf8(shaped)) << in;
        EXPECT_TRUE(IsValidUtf8(visual)) << in;
    }
    EXPECT_EQ(Visual("\xff"
                     "سلام"),
              U"\uFEE1\uFEFC\uFEB3\uFFFD");
}

TEST(WrapToVisualLines, BreaksInReadingOrderThenTurnsEachLine) {
    auto width = [](std::string_view line) { return static_cast<float>(DecodeUtf8(line).size()); };
    // Widths: بيت 3, دار 3, سلام 3 once the lam-alef has joined.
    const auto lines = WrapToVisualLines("بيت دار سلام", 7, width);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], ToVisualOrder("بيت دار"));
    EXPECT_EQ(lines[1], ToVisualOrder("سلام"));

    EXPECT_EQ(WrapToVisualLines("بيت  دار ", 1, width),
              (std::vector<std::string>{ToVisualOrder("بيت"), ToVisualOrder("دار")}))
        << "a word wider than the line gets its own line; spaces at the break go";
    EXPECT_EQ(WrapToVisualLines("ب\nد", 100, width),
              (std::vector<std::string>{ToVisualOrder("ب"), ToVisualOrder("د")}));
    EXPECT_EQ(WrapToVisualLines("", 100, width), (std::vector<std::string>{""}));
}

TEST(HasRightToLeftLetters, CountsLettersNotPreparedFormsOrNeutrals) {
    EXPECT_TRUE(HasRightToLeftLetters("abc ب"));
    EXPECT_TRUE(HasRightToLeftLetters("שלום"));
    EXPECT_FALSE(HasRightToLeftLetters("Côte d'Ivoire +225"));
    EXPECT_FALSE(HasRightToLeftLetters("\uFE8F\uFEFB 12"));  // presentation forms, digits
    EXPECT_FALSE(HasRightToLeftLetters(""));
}

TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    const std::vector<Case> cases = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xE2\x82", U"\uFFFD"},                            // truncated at the end
        {"\xE2\x82"
         "a",
         U"\uFFFDa"},  // truncated before a letter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.bytes;
        EXPECT_EQ(IsValidUtf8(c.bytes), c.decoded.find(U'\uFFFD') == std::u32string::npos);
    }
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\u0628\U0001F600"), "a\xC3\xA9\xD8\xA8\xF0\x9F\x98\x80");
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}
