// The chest rules as tables: what each tier pays, the slot layout by box count, the finish
// label's gems and how times are written.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/engine/Random.h"
#include "rewards/MysteryBoxRules.h"
#include "rewards/TimerText.h"

namespace {

// Checks the chest rules by calling them directly, with no scene loaded: reward ranges by tier,
// slot layout, the gem price of finishing early and the text forms of times. The tier test is
// parameterised, so one body runs for each TierCase row, while the others walk small tables or
// check single values.
struct TierCase {
    int chestType;
    int coinsLo, coinsHi, gemsLo, gemsHi, hintsLo, hintsHi;  // inclusive
};

class TierTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierTest, EveryDrawLiesInTheTierRangeAndReachesBothEnds) {
    const TierCase c = GetParam();
    std::set<int> coins, gems, hints, kinds;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        // A fresh seed for each draw makes a failure repeatable.
        tw::Random::InitState(seed);
        const boxrules::Draw d = boxrules::DrawRewards(c.chestType, {});
        ASSERT_GE(d.coins, c.coinsLo);
        ASSERT_LE(d.coins, c.coinsHi);
        ASSERT_GE(d.gems, c.gemsLo);
        ASSERT_LE(d.gems, c.gemsHi);
        ASSERT_GE(d.hints, c.hintsLo);
        ASSERT_LE(d.hints, c.hintsHi);
        coins.insert(d.coins);
        gems.insert(d.gems);
        hints.insert(d.hints);
        kinds.insert(d.hintKind);
    }
    // The sets are ordered, so begin and rbegin are the smallest and largest values drawn. A range
    // that became wider fails the bounds in the loop, and one that became narrower fails here.
    EXPECT_EQ(*coins.begin(), c.coinsLo);
    EXPECT_EQ(*coins.rbegin(), c.coinsHi);
    EXPECT_EQ(*gems.begin(), c.gemsLo);
    EXPECT_EQ(*gems.rbegin(), c.gemsHi);
    EXPECT_EQ(*hints.begin(), c.hintsLo);
    EXPECT_EQ(*hints.rbegin(), c.hintsHi);
    // All four hint kinds must turn up even for tier 2, whose hint count is zero.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Tiers, TierTest,
                         ::testing::Values(TierCase{0, 50, 99, 5, 9, 2, 4},
                                           TierCase{1, 25, 49, 2, 4, 1, 1},
                                           TierCase{2, 16, 32, 1, 2, 0, 0}));

TEST(SlotLayout, FollowsTheNumberOfBoxes) {
    struct Row {
        int boxes;
        std::array<bool, 4> shown;
        std::array<float, 4> scale;
    };
    // Slots that are not shown keep a scale of 1, and with three boxes only the middle one grows.
    const Row rows[] = {
        {0, {true, true, true, true}, {1, 1, 1, 1}},
        {1, {true, false, false, false}, {1.5f, 1, 1, 1}},
        {2, {true, true, false, false}, {1.2f, 1.2f, 1, 1}},
        {3, {true, true, true, false}, {1, 1.3f, 1, 1}},
        // After three boxes the fourth slot comes back.
        {4, {true, true, true, true}, {1, 1, 1, 1}},
    };
    for (const Row& r : rows) {
        const boxrules::SlotLayout l = boxrules::LayoutFor(r.boxes);
        EXPECT_EQ(l.shown, r.shown) << r.boxes;
        EXPECT_EQ(l.scale, r.scale) << r.boxes;
    }
}

TEST(FinishGems, ATenthOfTheMinutesAndAtLeastOne) {
    // The tenth is cut, not rounded: 45 minutes give 4.5 and cost 4 gems. 9.9 minutes would give 0
    // and are raised to 1, as is time already past.
    const std::pair<double, int> rows[] = {{180, 18}, {45, 4}, {9.9, 1}, {0.5, 1}, {-3, 1}};
    for (auto [minutes, gems] : rows)
        EXPECT_EQ(boxrules::FinishGems(minutes), gems) << minutes;
}

TEST(BoxTimes, WrittenAsTheSlotsShowThem) {
    // The flag pads the hour to two digits.
    EXPECT_EQ(boxrules::HoursText(3, true), "03:00:00");
    EXPECT_EQ(boxrules::HoursText(3, false), "3:00:00");
    // The extra 0.4 seconds are dropped, not rounded up.
    EXPECT_EQ(boxrules::TimeLeftText(tw::TimeSpan(2, 59, 59) + tw::TimeSpan(4'000'000)),
              "02:59:59");
    // An end already past reads as zero, never as a negative time.
    EXPECT_EQ(boxrules::TimeLeftText(tw::TimeSpan(-5)), "00:00:00");
    EXPECT_FALSE(boxrules::ReadTime("31/31/2026 99:00:00"));
    EXPECT_FALSE(boxrules::ReadTime(""));
    const tw::DateTime t(2026, 3, 2, 13, 0, 0, tw::DateTimeKind::Local);
    EXPECT_EQ(boxrules::ReadTime(boxrules::WriteTime(t)), t);
}

TEST(CountdownText, WholePartsOfTheTimeLeft) {
    // Only the two largest units are written, each followed by a space. Below a minute there are
    // just seconds, with no space after them, and half a second reads 0s.
    const std::pair<tw::TimeSpan, const char*> rows[] = {
        {tw::TimeSpan(1, 4, 0, 0), "1d 4h "}, {tw::TimeSpan(4, 0, 0), "4h 0m "},
        {tw::TimeSpan(3, 59, 0), "3h 59m "},  {tw::TimeSpan(0, 1, 0), "1m 0s "},
        {tw::TimeSpan(0, 0, 59), "59s"},      {tw::TimeSpan(5'000'000), "0s"},
    };
    for (auto [left, text] : rows)
        EXPECT_EQ(CountdownText(left), text) << left.ToString();
}

}  // namespace
