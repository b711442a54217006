#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/json/Value.h"
#include "platform/json/Writer.h"

using tw::json::Kind;
using tw::json::Value;

TEST(JsonValue, ParsesAndWritesBackKeepingMemberOrder) {
    const char* text = R"({"z":1,"a":[true,null,-2.5,"s"],"m":{"k":{}},"e":[]})";
    std::string error;
    auto v = Value::Parse(text, &error);
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(v->Dump(), text);
    EXPECT_EQ(v->Dump(true),
              "{\n    \"z\": 1,\n    \"a\": [\n        true,\n        null,\n        -2.5,\n"
              "        \"s\"\n    ],\n    \"m\": {\n        \"k\": {}\n    },\n    \"e\": []\n}");
    EXPECT_EQ((*v)["a"].at(2).asDouble(), -2.5);
    EXPECT_EQ((*v)["a"].at(9).kind(), Kind::Null);
    EXPECT_EQ(std::as_const(*v)["missing"].kind(), Kind::Null);
    EXPECT_EQ(v->Find("missing"), nullptr);
    EXPECT_EQ(v->members().front().first, "z");
}

TEST(JsonValue, BuildsObjectsAndArrays) {
    Value v;
    v["state"]["scene"] = "MainPage";
    v["state"].Set("count", 3);
    v["state"].Set("count", 4);
    v["list"].Append(1);
    v["list"].Append("two");
    EXPECT_EQ(v.Dump(), R"({"state":{"scene":"MainPage","count":4},"list":[1,"two"]})");
    EXPECT_EQ(v["state"]["count"].asInt(), 4);
    EXPECT_EQ(v["state"]["scene"].asInt(-1), -1);
    EXPECT_EQ(v["list"].size(), 2u);
}

TEST(JsonValue, KeepsTheWholeIntegerRange) {
    auto v = Value::Parse("[18446744073709551615,-9223372036854775808,1.0,1e400]");
    ASSERT_FALSE(v) << "1e400 is out of range for a double";
    v = Value::Parse("[18446744073709551615,-9223372036854775808,1.0]");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->at(0).kind(), Kind::UInt);
    EXPECT_EQ(v->at(1).asInt(), INT64_MIN);
    EXPECT_EQ(v->at(2).kind(), Kind::Double);
    EXPECT_EQ(v->at(2).asInt(), 1);
    EXPECT_EQ(v->Dump(), "[18446744073709551615,-9223372036854775808,1.0]");
}

TEST(JsonValue, RefusesTextThatIsNotJson) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"unterminated"}) {
        std::string error;
        EXPECT_FALSE(Value::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonWriter, EscapesStringsAndAlwaysWritesValidUtf8) {
    tw::json::Writer w;
    w.BeginArray()
        .String("q\" b\\ \n\t\x01\x1f")
        .String("ok \xC3\xA9")
        .String("bad \xC3 \xFF \xED\xA0\x80 end")
        .Double(std::nan(""))
        .Float(INFINITY)
        .Double(1e21)
        .Float(2.0f)
        .EndArray();
    EXPECT_EQ(w.str(),
              "[\"q\\\" b\\\\ \\n\\t\\u0001\\u001f\",\"ok \xC3\xA9\","
              "\"bad \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end\","
              "null,null,1e+21,2.0]");
    auto back = Value::Parse(w.str());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(0).asString(), "q\" b\\ \n\t\x01\x1f");
}
