// The remembered questions of the last matches, as the preference store keeps them.
#include <gtest/gtest.h>

#include "match/MatchWorld.h"
#include "match/RecentQuestions.h"

namespace {

TEST(RecentQuestions, TheStoredTextReadsBackAndDamageLosesOnlyTheDamagedParts) {
    const deck::MatchHistory history = {{0x1, 0xdeadbeef}, {0xffffffff}};
    // Ids are written in lower-case hex without leading zeros, with commas between the ids of a
    // match and semicolons between matches, oldest first.
    EXPECT_EQ(recentquestions::Format(history), "1,deadbeef;ffffffff");
    EXPECT_EQ(recentquestions::Parse(recentquestions::Format(history)), history);
    struct Case {
        const char* text;
        deck::MatchHistory read;
    };
    // A bad or empty id is skipped, and a match left without ids disappears instead of staying as
    // an empty entry. From seven stored matches the last five are read.
    for (const Case& c : {
             Case{"", {}},
             Case{"zz,1;;2", {{0x1}, {0x2}}},
             Case{"1,,2;x", {{0x1, 0x2}}},
             Case{"123456789", {}},  // more than 32 bits
             Case{"1;2;3;4;5;6;7", {{3}, {4}, {5}, {6}, {7}}},
         }) {
        EXPECT_EQ(recentquestions::Parse(c.text), c.read) << c.text;
    }
}

TEST(RecentQuestions, EachClassRemembersItsLastFiveMatches) {
    TestWorld t;
    const auto catalogue = StatementsOfClass(2, 7);
    for (int match = 0; match < 7; ++match)
        recentquestions::RememberMatch(2, {&catalogue[match]});
    // The replacement joins the newest match and does not start a new one. Otherwise statement 2
    // would be pushed out of the five, which now hold matches 2 to 6.
    recentquestions::RememberReplacement(2, catalogue[0]);
    const deck::MatchHistory kept = recentquestions::Load(2);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept.front(), std::vector<uint32_t>{deck::QuestionId(catalogue[2])});
    EXPECT_EQ(kept.back(), (std::vector<uint32_t>{deck::QuestionId(catalogue[6]),
                                                  deck::QuestionId(catalogue[0])}));
    EXPECT_TRUE(recentquestions::Load(3).empty()) << "another class";
    EXPECT_TRUE(tw::PlayerPrefs::HasKey("RecentQuestions2"));
}

}  // namespace
