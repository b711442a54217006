#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/Record.h"
#include "platform/json/Text.h"

using namespace tw;

namespace texttest {

struct Named {
    json::Text name;
    std::vector<json::Text> tags;
};
TW_JSON_FIELDS(Named, name, tags)

}  // namespace texttest

using texttest::Named;

TEST(Text, BehavesAsAStringValue) {
    json::Text empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_STREQ(empty.c_str(), "");

    json::Text text = "Ljubljana";
    std::string copy = text;
    EXPECT_EQ(copy, "Ljubljana");
    EXPECT_EQ(text, copy);
    EXPECT_EQ("Ljubljana", text);
    EXPECT_LT(text, std::string_view("Madrid"));
    EXPECT_EQ(text.c_str()[text.size()], '\0');

    json::Text moved = std::move(text);
    EXPECT_EQ(moved, "Ljubljana");
    EXPECT_TRUE(text.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
    moved = std::string(40, 'x');
    EXPECT_EQ(moved.size(), 40u);
}

// Texts read under a store borrow its bytes; copies own theirs and outlive it (the address
// sanitizer reports any read of a freed store).
TEST(Text, CopiesOfTextsReadUnderAStoreOutliveTheStore) {
    const std::string document =
        R"({"name": "Saint Vincent and the Grenadines", "tags": ["a", "", "ab", "abc", "abcd",
            "abcdefg", "abcdefgh", "abcdefghijklmnop", "abcdefghijklmnopq"]})";
    Named copied;
    {
        // A block smaller than the texts: each long one takes a block of its own.
        auto store = std::make_unique<json::TextStore>(8);
        Named read;
        json::Status status;
        {
            json::TextStore::Scope scope(*store);
            json::Document parsed;
            ASSERT_TRUE(parsed.Parse(document));
            json::ReadNode(parsed.root(), read, status);
        }
        ASSERT_TRUE(status.ok()) << status.message();
        copied = read;
        EXPECT_EQ(json::Write(read), json::Write(copied));
    }
    EXPECT_EQ(copied.name, "Saint Vincent and the Grenadines");
    const std::vector<std::string> tags = {"a",
                                           "",
                                           "ab",
                                           "abc",
                                           "abcd",
                                           "abcdefg",
                                           "abcdefgh",
                                           "abcdefghijklmnop",
                                           "abcdefghijklmnopq"};
    ASSERT_EQ(copied.tags.size(), tags.size());
    for (size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(copied.tags[i], tags[i]);
        EXPECT_EQ(copied.tags[i].c_str()[tags[i].size()], '\0');
    }
}

TEST(Text, TextsReadWithoutAStoreOwnTheirBytes) {
    Named read;
    ASSERT_TRUE(json::Read(R"({"name": "Tbilisi"})", read).ok());
    EXPECT_EQ(json::TextStore::Current(), nullptr);
    Named moved = std::move(read);
    EXPECT_EQ(moved.name, "Tbilisi");
    EXPECT_EQ(json::Write(moved), R"({"name":"Tbilisi","tags":[]})");
}
