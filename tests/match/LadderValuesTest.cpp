#include <gtest/gtest.h>

#include "match/LadderValues.h"

namespace {

TEST(LadderValues, CoinPrizesFollowTheLevelPrizeAndZeroCountsAsAThousand) {
    struct Case {
        int prize;
        std::array<int, ladder::kRungs> coins;
        std::array<const char*, ladder::kRungs> labels;
    };
    const Case cases[] = {
        {1000,
         {150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 700, 800, 900, 1000},
         {"150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "700", "800", "900",
          "1000"}},
        {0,
         {150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 700, 800, 900, 1000},
         {"150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "700", "800", "900",
          "1000"}},
        {2000,
         {300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1400, 1600, 1800, 2000},
         {"300", "400", "500", "600", "700", "800", "900", "1000", "1.1K", "1.2K", "1.4K", "1.6K",
          "1.8K", "2.0K"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        const auto coins = ladder::CoinPoints(c.prize);
        EXPECT_EQ(coins, c.coins);
        for (int step = 0; step < ladder::kRungs; ++step)
            EXPECT_EQ(ladder::CoinLabel(coins[step]), c.labels[step]) << "rung " << step;
    }
}

TEST(LadderValues, DisplayValuesRiseFromFiveHundredToAMillion) {
    const auto dollars = ladder::DollarPoints();
    EXPECT_EQ(dollars.front(), 500);
    EXPECT_EQ(dollars[6], 12500);
    EXPECT_EQ(dollars.back(), 1000000);
    EXPECT_TRUE(std::is_sorted(dollars.begin(), dollars.end()));
}

TEST(LadderValues, APrizeThatDoesNotDivideEvenlyLosesItsRemainders) {
    // 1010 / 10 = 101 and 1010 / 20 = 50.
    const auto coins = ladder::CoinPoints(1010);
    EXPECT_EQ(coins[13], 1010);
    EXPECT_EQ(coins[9], 1010 - 4 * 101);
    EXPECT_EQ(coins[0], 1010 - 4 * 101 - 9 * 50);
    EXPECT_EQ(ladder::CoinLabel(1500), "1.5K");
    EXPECT_EQ(ladder::CoinLabel(1001), "1.0K");
}

}  // namespace
