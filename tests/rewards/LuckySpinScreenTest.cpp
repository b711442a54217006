// The lucky wheel's panel: its rising price, refused and repeated presses, the segment the
// pointer's probe reads from the turned wheel and what that segment pays.
#include <gtest/gtest.h>

#include <cmath>

#include "content/ItemDescription.h"
#include "platform/engine/Random.h"
#include "rewards/LuckySpin.h"
#include "rewards/RewardsWorld.h"

namespace {

// Opens the lucky wheel from the home screen, spins it by tapping and compares balances, price and
// panels with the segment it stopped on. Each test stores a profile, launches, and opens the panel
// through OpenWheel before it touches the wheel. A spin takes its price at once and holds
// started_spinning until the wheel rests; Claim or Double on the prize panel then pays.
const char* kPanel = "PopupCanvas/LuckySpinPanel";

// Looks the component up in the scene at each call and dereferences it unchecked, so call it only
// once a scene with a wheel is loaded.
LuckySpin& Wheel() {
    return *tw::FindObjectOfType<LuckySpin>();
}

void OpenWheel(RewardsWorld& w) {
    Tap(w, "Canvas/HomePanel/LuckySpinButton");
    ASSERT_TRUE(w.Active(kPanel));
}

TEST(LuckySpinScreen, ThePriceRisesWithEverySpinAndATooDearSpinIsRefused) {
    RewardsWorld w;
    w.StoreProfile([](PlayerStat& s) {
        // Two spins already made today put the next one at 300 coins, and 299 is one coin short.
        s.todays_spins = 2;
        s.playerCash = 299;
    });
    ASSERT_TRUE(w.Launch());
    OpenWheel(w);
    EXPECT_EQ(w.Text(std::string(kPanel) + "/Controls/Price/Amount"), "300");
    // Compared as a difference, so an error sound played earlier does not count.
    const int errors = w.Played("error");
    Tap(w, std::string(kPanel) + "/Controls/SpinButton");
    w.world.RunFor(1);
    EXPECT_EQ(w.Played("error"), errors + 1);
    EXPECT_EQ(w.Profile().playerCash, 299);
    EXPECT_FALSE(Wheel().started_spinning);
}

TEST(LuckySpinScreen, TheProbeReadsTheSegmentUnderThePointerAndItPaysInItsKind) {
    for (uint64_t seed : {1u, 2u, 5u}) {
        RewardsWorld w;
        tw::Random::InitState(seed);
        w.StoreProfile([](PlayerStat& s) { s.playerCash = 1000; });
        ASSERT_TRUE(w.Launch());
        OpenWheel(w);
        Tap(w, std::string(kPanel) + "/Controls/SpinButton");
        ASSERT_TRUE(Wheel().started_spinning);
        // The first spin of the day costs 100 coins. The price goes up by 100 a spin, hence the
        // 200 shown at the end of this test.
        EXPECT_EQ(w.Profile().playerCash, 900);
        // A second press while the wheel turns costs nothing.
        Tap(w, std::string(kPanel) + "/Controls/SpinButton");
        w.world.RunFor(1);
        EXPECT_EQ(w.Profile().playerCash, 900);
        const float turned = w.Object(std::string(kPanel) + "/Board")->transform.rotation;
        EXPECT_NE(turned, 0);
        ASSERT_TRUE(w.world.RunUntil([] { return !Wheel().started_spinning; }, 30));
        w.Frames(2);
        ASSERT_TRUE(w.Active(std::string(kPanel) + "/PrizePanel"));
        EXPECT_EQ(w.Profile().todays_spins, 1);
        EXPECT_EQ(w.Saved()->todays_spins, 1);

        // The segment whose wedge lies under the pointer, worked out from the angle.
        const float rotation = w.Object(std::string(kPanel) + "/Board")->transform.rotation;
        // fmod keeps the sign of its first argument, so a rotation of 30 gives -30, which the next
        // step turns into 330. A rotation of -400 gives 40 directly.
        float clockwise = std::fmod(-rotation, 360.0f);
        if (clockwise < 0)
            clockwise += 360;
        // The eight wedges are 45 degrees wide and Segment0 is centred under the pointer at rest,
        // hence the half wedge of 22.5. Turned clockwise by 90, the sum is 292.5, and 292.5 / 45
        // truncates to segment 6.
        const int under = static_cast<int>(std::fmod(360 - clockwise + 22.5f, 360.0f) / 45) % 8;
        auto* item = w.Object(std::string(kPanel) + "/Board/Segment" + std::to_string(under))
                         ->GetComponent<ItemDescription>();
        EXPECT_EQ(Wheel().reward_value, item->value) << seed;
        EXPECT_EQ(w.Text(std::string(kPanel) + "/PrizePanel/Card/Amount"),
                  std::to_string(item->value));

        const int cash = w.Profile().playerCash, gems = w.Profile().playerGem;
        Tap(w, std::string(kPanel) + "/PrizePanel/Card/Claim");
        w.world.RunFor(3);
        // Item types 0 and 1 pay coins and higher ones gems, and the other balance must stay as it
        // was.
        const bool coins = item->itemTypes <= 1;
        EXPECT_EQ(w.Profile().playerCash, cash + (coins ? item->value : 0)) << seed;
        EXPECT_EQ(w.Profile().playerGem, gems + (coins ? 0 : item->value)) << seed;
        EXPECT_FALSE(w.Active(std::string(kPanel) + "/PrizePanel"));
        EXPECT_EQ(w.Text(std::string(kPanel) + "/Controls/Price/Amount"), "200");
    }
}

}  // namespace

namespace {

TEST(LuckySpinScreen, AnAdvertPaysThePrizeTwiceAndOnlyOnce) {
    RewardsWorld w;
    w.StoreProfile([](PlayerStat& s) { s.playerCash = 1000; });
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.RewardedReady());
    OpenWheel(w);
    Tap(w, std::string(kPanel) + "/Controls/SpinButton");
    ASSERT_TRUE(w.world.RunUntil([] { return Wheel().reward_value > 0; }, 30));
    const int value = Wheel().reward_value;
    const bool coins = Wheel().itemType <= 1;
    // Read after the spin was paid for, so the differences below are the prize alone.
    const int cash = w.Profile().playerCash, gems = w.Profile().playerGem;
    Tap(w, std::string(kPanel) + "/PrizePanel/Card/Double");
    w.world.RunFor(0.5);
    // The half second before this lets the advert come up; ending it is what brings the doubled
    // payment. A prize of 50 coins adds 100.
    ASSERT_TRUE(tw::AdNetwork::FinishShowing());
    w.world.RunFor(3);
    EXPECT_EQ(w.Profile().playerCash, cash + (coins ? 2 * value : 0));
    EXPECT_EQ(w.Profile().playerGem, gems + (coins ? 0 : 2 * value));
    EXPECT_FALSE(w.Active(std::string(kPanel) + "/PrizePanel"));
    // A late second payment finds nothing left to pay.
    Wheel().DoubleClaim();
    w.world.RunFor(3);
    EXPECT_EQ(w.Profile().playerCash, cash + (coins ? 2 * value : 0));
}

}  // namespace
