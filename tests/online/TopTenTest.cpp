// The top ten made of a download of the player records, the rank estimate and the name rules.
#include <gtest/gtest.h>

#include "online/LeaderboardData.h"
#include "player/NameRules.h"

namespace {

std::string Record(const std::string& id, int coins) {
    return "\"" + id + "\":{\"userId\":\"" + id + "\",\"playerName\":\"N" + id +
           "\",\"profileIcon\":\"\",\"earnedCoins\":" + std::to_string(coins) + "}";
}

std::vector<int> Coins(const TopTenDownload& d) {
    std::vector<int> out;
    for (const auto& e : d.list)
        out.push_back(e.coinsEarned);
    return out;
}

TEST(TopTen, RanksTheRecordsByCoinsAndKeepsTheTenBest) {
    std::string json = "{";
    for (int i = 0; i < 12; ++i)
        json += (i ? "," : "") + Record("p" + std::to_string(i), i * 10);
    json += "}";
    TopTenDownload d = BuildTopTen(json, "p11");
    EXPECT_EQ(Coins(d), (std::vector<int>{110, 100, 90, 80, 70, 60, 50, 40, 30, 20}));
    for (size_t i = 0; i < d.list.size(); ++i)
        EXPECT_EQ(d.list[i].rank, static_cast<int>(i) + 1);
    EXPECT_EQ(d.childrenVisited, 12);
    EXPECT_TRUE(d.already_exists);
    EXPECT_EQ(d.list[0].playerName, "Np11");
}

TEST(TopTen, ShortEmptyIncompleteAndMalformedDownloads) {
    const struct {
        const char* name;
        std::string json;
        std::vector<int> coins;
        int visited;
        bool error;
    } kCases[] = {
        {"empty list", "null", {}, 0, false},
        {"fewer than ten", "{" + Record("a", 5) + "," + Record("b", 9) + "}", {9, 5}, 2, false},
        {"a record without coins is counted and skipped",
         "{" + Record("a", 5) +
             ",\"b\":{\"userId\":\"b\",\"playerName\":\"B\",\"profileIcon\":\"\"}}",
         {5},
         2,
         false},
        {"coins as text",
         "{\"a\":{\"userId\":\"a\",\"playerName\":\"A\",\"profileIcon\":\"\","
         "\"earnedCoins\":\"42\"}}",
         {42},
         1,
         false},
        {"coins that are no integer end the reading",
         "{" + Record("a", 5) +
             ",\"b\":{\"userId\":\"b\",\"playerName\":\"B\",\"profileIcon\":"
             "\"\",\"earnedCoins\":1.5}," +
             Record("c", 7) + "}",
         {5},
         2,
         true},
        {"a record that is no object ends the reading",
         "{" + Record("a", 5) + ",\"b\":3}",
         {5},
         2,
         true},
    };
    for (const auto& c : kCases) {
        TopTenDownload d = BuildTopTen(c.json, "zz");
        EXPECT_EQ(Coins(d), c.coins) << c.name;
        EXPECT_EQ(d.childrenVisited, c.visited) << c.name;
        EXPECT_EQ(!d.error.empty(), c.error) << c.name;
        EXPECT_FALSE(d.already_exists) << c.name;
    }
}

TEST(TopTen, TheEstimateRoundsHalfwayToEvenAndGivesTheDailyTotalForNoCoins) {
    EXPECT_EQ(NearestEven(2.5f), 2);
    EXPECT_EQ(NearestEven(3.5f), 4);
    EXPECT_EQ(NearestEven(-0.5f), 0);
    EXPECT_EQ(EstimateRank(1000, 0, 18500), 18500);
    EXPECT_EQ(EstimateRank(1000, 1000, 18500), 0);
    EXPECT_EQ(EstimateRank(1000, 500, 18000), 9000);
    EXPECT_EQ(EstimateRank(0, 0, 18000), 18000);  // no listed score
}

TEST(NameRules, SymbolsAndPunctuationAnywhereAndShortNamesAreRefused) {
    const std::string special = "Please, don't use any specical characters.";
    const std::string tooShort = "Username is too short!";
    const struct {
        const char* name;
        std::string expected;
    } kCases[] = {
        {"Al", tooShort},
        {"", tooShort},
        {"Bob!", special},
        {"!", special},
        {"_Anna", special},
        {"An_na", special},
        {"Ann$", special},
        {"Anna Maria", ""},
        {"Zoë", ""},
        {"علي", ""},     // Arabic letters
        {"李小龙", ""},  // three units
        {"\xF0\x9F\x98\x80"
         "a",
         ""},                            // a character outside the basic plane: two surrogates
        {"\xF0\x9F\x98\x80", tooShort},  // two units: too short, not special
        {"Player 42", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CheckPlayerName(c.name), c.expected) << c.name;
}

}  // namespace
