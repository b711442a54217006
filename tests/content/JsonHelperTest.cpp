#include <gtest/gtest.h>

#include "content/JsonAlternative.h"
#include "content/JsonHelper.h"
#include "content/QuestionRecords.h"

TEST(JsonHelper, EmptyArraysRoundTrip) {
    EXPECT_TRUE(JsonHelper::FromJson<Statements>("[]").empty());
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Statements>{}), R"({"items":[]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Statements>{}, true), "{\n    \"items\": []\n}");
    EXPECT_TRUE(JsonHelper::FromJsonWrapped<Statements>(R"({"items":[]})").empty());
}

TEST(JsonHelper, ArraysTravelAsTheItemsOfAnObject) {
    std::vector<Statements> list(2);
    list[0].statement = "Capital of Peru?";
    list[0].A = "Lima";
    list[0].correctAnswer = "Lima";
    list[1].difficulty = 3;
    std::string compact = JsonHelper::ToJson(list);
    EXPECT_EQ(compact.rfind(R"({"items":[{"difficulty":0,"correctAnswer":"Lima","A":"Lima",)", 0),
              0u);
    std::string pretty = JsonHelper::ToJson(list, true);
    EXPECT_EQ(pretty.rfind("{\n    \"items\": [\n        {\n            \"difficulty\": 0,\n", 0),
              0u);
    for (const std::string& text : {compact, pretty}) {
        auto back = JsonHelper::FromJsonWrapped<Statements>(text);
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[0].statement, "Capital of Peru?");
        EXPECT_EQ(back[1].difficulty, 3);
        EXPECT_EQ(JsonAlternative::FromJson<Statements>(text).size(), 2u);
    }
    std::string array = R"([{"statement":"a"},{"statement":"b"}])";
    EXPECT_EQ(JsonHelper::FromJson<Statements>(array)[1].statement, "b");
    EXPECT_TRUE(JsonAlternative::FromJson<Statements>(array).empty())
        << "the alternative does not wrap";
}

TEST(JsonHelper, TheArrayTextIsWrappedAsItIs) {
    // The array text goes inside the wrapper unchanged, so what follows it is read too.
    tw::json::Status status;
    auto items = JsonHelper::FromJson<Statements>(R"([{"A":"x"}], "other": 1)", &status);
    EXPECT_TRUE(status.ok());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].A, "x");
}

TEST(JsonHelper, TextThatCannotBeReadGivesAnEmptyArrayAndAReason) {
    for (const char* text : {"", "[", "{}", "[1]", "null"}) {
        tw::json::Status status;
        auto items = JsonHelper::FromJson<Statements>(text, &status);
        if (std::string(text) == "null") {
            EXPECT_TRUE(status.ok()) << "null items read as no items";
        } else {
            EXPECT_FALSE(status.ok()) << text;
        }
        if (std::string(text) != "[1]") {
            EXPECT_TRUE(items.empty()) << text;
        }
    }
}
