#include <gtest/gtest.h>

#include "platform/automation/Dump.h"
#include "platform/json/Value.h"
#include "player/ProfileWorld.h"

TEST(ProfileDump, TheStateDumpHoldsTheLiveProfileAndThePlayState) {
    ProfileWorld w;
    w.Launch();
    w.profile().prevProfile.assign(1000, 7);
    MysteryBox box;
    box.boxLvl = "Paris";
    w.wallet->UpdateMysteryBox(box);
    w.wallet->current_level_id = 1004;
    w.wallet->AddCoinCaller(60, "add", false, false);
    w.world.RunFor(1.05);

    auto dump = tw::json::Value::Parse(tw::Dump::ToJson(w.world));
    ASSERT_TRUE(dump);
    const tw::json::Value& profile = (*dump)["state"]["profile"];
    EXPECT_EQ(profile["playerName"].asString(), w.profile().playerName);
    EXPECT_EQ(profile["id"].asString(), ProfileInfo::id);
    EXPECT_EQ(profile["playerCash"].asInt(), 1010);
    EXPECT_EQ(profile["earnedCoins"].asInt(), 60);
    EXPECT_EQ(profile["currentScoreofLevel"].size(), 12u);
    EXPECT_EQ(profile["mysteryBoxList"].at(0)["boxLvl"].asString(), "Paris");
    EXPECT_EQ(profile["prevProfileBytes"].asInt(), 1000);
    const tw::json::Value& wallet = (*dump)["state"]["wallet"];
    EXPECT_EQ(wallet["current_level_id"].asInt(), 1004);
    EXPECT_EQ(wallet["pendingCoins"].asInt(), 50);
    EXPECT_EQ(wallet["current_gameOpen_count"].asInt(), 1);
}
