/*
 * Opens pop-ups of the home screen one at a time, presses the back key and looks at what is still
 * showing. Each table row pairs the taps that open a pop-up with the path that must be active
 * before the key and inactive after it. Every row runs in a world of its own, so nothing left open
 * reaches the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/automation/Script.h"
#include "rewards/RewardsWorld.h"

namespace {

struct PopUp {
    const char* name;
    std::function<void(RewardsWorld&)> open;
    const char* path;
};

void TapAndWait(RewardsWorld& w, const std::string& path) {
    Tap(w, path);
    w.world.RunFor(1.5);
}

// Back over each pop-up of the home screen closes that pop-up, and only it: the game is not
// left and the home screen stays.
TEST(HomeBack, ClosesEachPopUpOfTheHomeScreenFirst) {
    const PopUp popUps[] = {
        {"chest", [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/ChestSlots/Slot0"); },
         "PopupCanvas/ChestPopup"},
        {"level chests",
         [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/LevelChestsButton"); },
         "PopupCanvas/LevelChests"},
        {"lucky wheel", [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/LuckySpinButton"); },
         "PopupCanvas/LuckySpinPanel"},
        {"local ranking",
         [](RewardsWorld& w) {
             TapAndWait(w, "Canvas/TabBar/LeaderboardScreen");
             TapAndWait(w, "Canvas/LeaderboardPanel/Single");
         },
         "PopupCanvas/LocalRanking"},
    };
    for (const PopUp& p : popUps) {
        SCOPED_TRACE(p.name);
        RewardsWorld w;
        // An unopened box goes in the first slot, which the chest row taps.
        w.StoreBoxes({StoredBox(0)});
        ASSERT_TRUE(w.Launch());
        p.open(w);
        // Without this, a pop-up that never opened would pass as closed.
        ASSERT_TRUE(w.Active(p.path));
        tw::ScriptRunner script(w.world);
        ASSERT_TRUE(script.Execute("key escape").ok);
        w.world.RunFor(0.6);
        EXPECT_FALSE(w.Active(p.path));
        EXPECT_FALSE(w.Active("PopupCanvas/LeaveGame")) << "back closed the pop-up, asked nothing";
        EXPECT_FALSE(w.world.quitRequested);
    }
}

}  // namespace
