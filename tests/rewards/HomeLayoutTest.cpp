// The home screen as drawn with each number of chests held: every control (the chest slots
// and their labels, the play button, the tab bar with its raised home icon, the timed box and
// the buttons beside the level card) keeps clear of the others.
#include <gtest/gtest.h>

#include "rewards/RewardsWorld.h"

namespace {

struct Drawn {
    std::string control;  // pictures of one control may overlap each other
    std::string path;
    tw::Rect rect;
};

bool Overlap(const tw::Rect& a, const tw::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Drawn& d) {
    const tw::Rect& r = d.rect;
    return d.path + " [" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + " .. " +
           std::to_string(static_cast<int>(r.x + r.w)) + ", " +
           std::to_string(static_cast<int>(r.y + r.h)) + "]";
}

// The pictures and labels of the home screen's controls that are on screen now.
std::vector<Drawn> DrawnControls(const RewardsWorld& w) {
    std::vector<std::pair<std::string, std::string>> parts = {
        {"play", "Canvas/HomePanel/PlayButton"},
        {"play", "Canvas/HomePanel/UnlockButton"},
        {"stakes", "Canvas/HomePanel/Fee/StakeDown"},
        {"stakes", "Canvas/HomePanel/Fee/StakeUp"},
        {"timed box", "Canvas/HomePanel/TimedBox"},
        {"timed box", "Canvas/HomePanel/TimedBox/Timer"},
        {"chests", "Canvas/HomePanel/LevelChestsButton"},
        {"chests", "Canvas/HomePanel/LevelChestsButton/Label"},
        {"spin", "Canvas/HomePanel/LuckySpinButton"},
        {"spin", "Canvas/HomePanel/LuckySpinButton/Label"},
        {"learn", "Canvas/HomePanel/LearnButton"},
        {"learn", "Canvas/HomePanel/LearnButton/Label"},
        {"levels", "Canvas/HomePanel/LevelsButton"},
        {"levels", "Canvas/HomePanel/LevelsButton/Label"},
        {"tab bar", "Canvas/TabBar"},
        {"tab bar", "Canvas/TabBar/LeaderboardScreen/Icon"},
        {"tab bar", "Canvas/TabBar/GoBack_Home/Icon"},
        {"tab bar", "Canvas/TabBar/ProfileScreen/Icon"},
    };
    for (int i = 0; i < 4; ++i) {
        const std::string slot = "Canvas/HomePanel/ChestSlots/Slot" + std::to_string(i);
        for (const char* part : {"", "/Empty", "/Box/Chest", "/Box/Timer", "/Box/Label"})
            parts.emplace_back("slot " + std::to_string(i), slot + part);
    }
    std::vector<Drawn> drawn;
    for (const auto& [control, path] : parts)
        if (w.Active(path))
            drawn.push_back({control, path, tw::Layout::WorldRect(w.Object(path))});
    return drawn;
}

TEST(HomeLayout, EveryControlKeepsClearOfTheOthersForEachNumberOfChests) {
    for (int boxes = 0; boxes <= 4; ++boxes) {
        RewardsWorld w;
        w.StoreBoxes(std::vector<MysteryBox>(boxes, StoredBox(0)));
        ASSERT_TRUE(w.Launch());
        w.Frames(2);
        ASSERT_EQ(w.SlotText(0, "Label"), boxes > 0 ? "Unlock" : "");
        const std::vector<Drawn> drawn = DrawnControls(w);
        for (size_t a = 0; a < drawn.size(); ++a)
            for (size_t b = a + 1; b < drawn.size(); ++b) {
                if (drawn[a].control == drawn[b].control)
                    continue;
                EXPECT_FALSE(Overlap(drawn[a].rect, drawn[b].rect))
                    << boxes << " chests: " << Describe(drawn[a]) << " and " << Describe(drawn[b]);
            }
    }
}

}  // namespace
