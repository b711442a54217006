#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/IListExtensions.h"
#include "platform/engine/Random.h"

TEST(Shuffle, ListsShorterThanTwoAreLeftAloneAndDrawNothing) {
    tw::Random::InitState(3);
    std::vector<int> none, one{7};
    tw::Random::Feed({42});
    IListExtensions::Shuffle(none);
    IListExtensions::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(tw::Random::Range(0, 100), 42) << "the fed draw is still there";
}

TEST(Shuffle, SwapsEachPlaceWithOneDrawnFromItToTheEnd) {
    tw::Random::ClearFeed();
    std::vector<std::string> list{"a", "b", "c", "d"};
    tw::Random::Feed({2, 3, 2});  // i = 0 <-> 2, i = 1 <-> 3, i = 2 stays
    IListExtensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "d", "a", "b"}));

    std::vector<int> two{1, 2};
    tw::Random::Feed({0});
    IListExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
    tw::Random::Feed({1});
    IListExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
}

TEST(Shuffle, EveryOrderIsEquallyLikely) {
    tw::Random::ClearFeed();
    tw::Random::InitState(11);
    constexpr int kRuns = 60000;
    int swapped = 0;
    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> two{0, 1};
        IListExtensions::Shuffle(two);
        swapped += two[0] == 1;
        std::vector<int> three{0, 1, 2};
        IListExtensions::Shuffle(three);
        ++orders[three];
    }
    EXPECT_NEAR(swapped / double(kRuns), 0.5, 0.01);
    ASSERT_EQ(orders.size(), 6u);
    for (auto& [order, count] : orders)
        EXPECT_NEAR(count / double(kRuns), 1 / 6.0, 0.01);
}
