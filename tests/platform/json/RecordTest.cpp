#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/Record.h"

using namespace tw;

namespace recordtest {

enum class Shade { Light = 1, Dark = 2 };

struct Inner {
    int id = -1;
    std::string name = "unset";
    friend bool operator==(const Inner&, const Inner&) = default;
};
TW_JSON_FIELDS(Inner, id, name)

struct Outer {
    bool flag = false;
    int count = 7;
    float ratio = 0.5f;
    double big = 0;
    std::string text;
    std::vector<Inner> items;
    std::optional<Inner> maybe;
    std::shared_ptr<const Inner> shared;
    std::vector<std::string> tags;
    Shade shade = Shade::Light;
    uint8_t small = 0;
    int64_t wide = 0;
    json::Value extra;
};
TW_JSON_FIELDS(Outer, flag, count, ratio, big, text, items, maybe, shared, tags, shade, small, wide,
               extra)

// Field names of the lengths that keys are compared in different ways.
struct Spelled {
    int x = 0;
    int ab = 0;
    int abcd = 0;
    int abcdefg = 0;
    int abcdefgh = 0;
    int abcdefghijk = 0;
    int abcdefghijklmnop = 0;
    int abcdefghijklmnopqrstu = 0;
};
TW_JSON_FIELDS(Spelled, x, ab, abcd, abcdefg, abcdefgh, abcdefghijk, abcdefghijklmnop,
               abcdefghijklmnopqrstu)

}  // namespace recordtest

using recordtest::Inner;
using recordtest::Outer;

TEST(JsonRecord, ReadsByNameKeepsDefaultsAndIgnoresUnknownKeys) {
    Outer o;
    auto s = json::Read(R"({"text":"hi","Count":99,"unknown":{"deep":[1,{"x":null}]},
        "items":[{"name":"b","id":2,"extra":true},{"id":1}],"flag":true,"shade":2,
        "shared":{"id":5},"tags":["z","a"],"extra":{"k":[1,2]}})",
                        o);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_TRUE(o.flag);
    EXPECT_EQ(o.count, 7) << "keys are case-sensitive";
    EXPECT_EQ(o.ratio, 0.5f) << "a missing key keeps the default";
    EXPECT_EQ(o.text, "hi");
    EXPECT_EQ(o.items, (std::vector<Inner>{{2, "b"}, {1, "unset"}}));
    EXPECT_FALSE(o.maybe);
    ASSERT_TRUE(o.shared);
    EXPECT_EQ(*o.shared, (Inner{5, "unset"}));
    EXPECT_EQ(o.tags, (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(o.shade, recordtest::Shade::Dark);
    EXPECT_EQ(o.extra.Dump(), R"({"k":[1,2]})");
}

TEST(JsonRecord, AKeyOneLetterOffItsFieldIsUnknownWhereverTheLetterIs) {
    const std::vector<std::string> names = {"x",
                                            "ab",
                                            "abcd",
                                            "abcdefg",
                                            "abcdefgh",
                                            "abcdefghijk",
                                            "abcdefghijklmnop",
                                            "abcdefghijklmnopqrstu"};
    std::string inOrder = "{";
    for (size_t f = 0; f < names.size(); ++f) {
        // The fields before it are read in declared order, so the key is tried against the
        // field it nearly spells first.
        for (size_t k = 0; k < names[f].size(); ++k) {
            std::string wrong = names[f];
            wrong[k] = 'Z';
            std::string text = inOrder + "\"" + wrong + "\":5}";
            recordtest::Spelled s;
            ASSERT_TRUE(json::Read(text, s).ok()) << text;
            EXPECT_EQ(*json::FieldByName<int>(s, names[f]), 0) << text;
            if (f > 0) {
                EXPECT_EQ(*json::FieldByName<int>(s, names[f - 1]), 1) << text;
            }
        }
        inOrder += "\"" + names[f] + "\":1,";
    }
    recordtest::Spelled all;
    ASSERT_TRUE(json::Read(inOrder + "\"x\":2}", all).ok());
    EXPECT_EQ(all.x, 2);
    EXPECT_EQ(all.abcdefghijklmnopqrstu, 1);
}

TEST(JsonRecord, LaterDuplicateWinsAndNullKeepsDefault) {
    Outer o;
    o.maybe = Inner{1, "x"};
    auto s = json::Read(R"({"count":1,"count":2,"text":null,"maybe":null,"items":[null]})", o);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(o.count, 2);
    EXPECT_EQ(o.text, "");
    EXPECT_FALSE(o.maybe) << "null empties an optional";
    EXPECT_EQ(o.items, (std::vector<Inner>{{}})) << "a null element keeps its place";
}

TEST(JsonRecord, WrongTypesAreReportedWithTheirPlaceAndTheRestIsRead) {
    struct Case {
        const char* json;
        const char* path;
        const char* what;
    };
    const Case cases[] = {
        {R"({"count":"3"})", "/count", "expected an integer, found a string"},
        {R"({"count":3.5})", "/count", "expected an integer, found a fraction"},
        {R"({"count":1e12})", "/count", "integer out of range"},
        {R"({"small":300})", "/small", "integer out of range"},
        {R"({"small":-1})", "/small", "integer out of range"},
        {R"({"wide":9223372036854775808})", "/wide", "integer out of range"},
        {R"({"flag":1})", "/flag", "expected a boolean, found an integer"},
        {R"({"ratio":"0.5"})", "/ratio", "expected a number, found a string"},
        {R"({"text":5})", "/text", "expected a string, found an integer"},
        {R"({"items":{}})", "/items", "expected an array, found an object"},
        {R"({"items":[{"id":1},{"id":[]}]})", "/items/1/id", "expected an integer, found an array"},
        {R"({"shared":[]})", "/shared", "expected an object, found an array"},
        {R"({"tags":["a",false]})", "/tags/1", "expected a string, found a boolean"},
        {R"([1,2])", "", "expected an object, found an array"},
    };
    for (const Case& c : cases) {
        Outer o;
        auto s = json::Read(std::string(c.json).insert(c.json[0] == '{' ? 1 : 0,
                                                       c.json[0] == '{' ? R"("text":"kept",)" : ""),
                            o);
        ASSERT_EQ(s.errorCount(), 1u) << c.json;
        EXPECT_EQ(s.issues()[0].path, c.path) << c.json;
        EXPECT_EQ(s.issues()[0].what, c.what) << c.json;
        EXPECT_EQ(o.count, 7) << c.json;
        if (c.json[0] == '{') {
            EXPECT_EQ(o.text, "kept") << c.json;
        }
    }
}

TEST(JsonRecord, WholeNumbersWithAFractionPartReadAsIntegers) {
    Outer o;
    ASSERT_TRUE(json::Read(R"({"count":3.0,"wide":-9223372036854775808,"big":12})", o).ok());
    EXPECT_EQ(o.count, 3);
    EXPECT_EQ(o.wide, INT64_MIN);
    EXPECT_EQ(o.big, 12.0);
}

TEST(JsonRecord, TextThatIsNotJsonLeavesTheRecordUntouched) {
    for (const char* text : {"", "   ", "{", R"({"count":1,)", "not json", R"({"count":1} x)",
                             "\xff\xfe", R"({"text":"\x01"})"}) {
        Outer o;
        auto s = json::Read(text, o);
        EXPECT_FALSE(s.ok()) << text;
        EXPECT_EQ(s.message().rfind("not valid JSON: ", 0), 0u) << s.message();
        EXPECT_EQ(o.count, 7);
    }
}

TEST(JsonRecord, DeepNestingIsRefusedNotRecursedInto) {
    std::string deep = R"({"extra":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Outer o;
    auto s = json::Read(deep, o);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("nesting deeper than 1024"), std::string::npos) << s.message();

    std::string allowed = R"({"unknown":)" + std::string(1000, '[') + std::string(1000, ']') + "}";
    EXPECT_TRUE(json::Read(allowed, o).ok());
}

TEST(JsonRecord, ManyErrorsAreCountedAndTheFirstOnesKept) {
    std::string text = R"({"tags":[)";
    for (int i = 0; i < 100; ++i)
        text += i ? ",1" : "1";
    text += "]}";
    Outer o;
    auto s = json::Read(text, o);
    EXPECT_EQ(s.errorCount(), 100u);
    EXPECT_EQ(s.issues().size(), json::Status::kMaxKept);
    EXPECT_EQ(s.issues()[3].path, "/tags/3");
    EXPECT_EQ(s.message(), "/tags/0: expected a string, found an integer (and 99 more)");
}

TEST(JsonRecord, WritesEveryFieldInDeclaredOrderCompactAndIndented) {
    Inner in{3, "a\"b"};
    EXPECT_EQ(json::Write(in), R"({"id":3,"name":"a\"b"})");
    EXPECT_EQ(json::Write(in, true), "{\n    \"id\": 3,\n    \"name\": \"a\\\"b\"\n}");

    std::vector<Inner> none;
    EXPECT_EQ(json::Write(none), "[]");
    EXPECT_EQ(json::Write(none, true), "[]");
    std::vector<Inner> two{{1, "x"}, {2, "y"}};
    EXPECT_EQ(json::Write(two, true),
              "[\n    {\n        \"id\": 1,\n        \"name\": \"x\"\n    },\n"
              "    {\n        \"id\": 2,\n        \"name\": \"y\"\n    }\n]");
}

TEST(JsonRecord, RoundTripsThroughText) {
    Outer o;
    o.flag = true;
    o.count = -12;
    o.ratio = 0.1f;
    o.big = 1e300;
    o.text = "line\nfeed \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A \xF0\x9F\x8C\x8D";
    o.items = {{1, "one"}, {2, ""}};
    o.maybe = Inner{9, "nine"};
    o.tags = {"", "t"};
    o.shade = recordtest::Shade::Dark;
    o.small = 255;
    o.wide = INT64_MAX;
    o.extra = json::Value::MakeObject();
    o.extra.Set("n", 1.5);
    for (bool indented : {false, true}) {
        std::string text = json::Write(o, indented);
        Outer back;
        auto s = json::Read(text, back);
        ASSERT_TRUE(s.ok()) << s.message();
        EXPECT_EQ(json::Write(back, indented), text);
        EXPECT_EQ(back.ratio, 0.1f);
        EXPECT_EQ(back.text, o.text);
        EXPECT_FALSE(back.shared);
    }
    EXPECT_NE(json::Write(o).find(R"("ratio":0.1,)"), std::string::npos) << "floats print short";
}
