// The level chests on the home screen, opened as a player opens them: the chests the open
// levels have reached are paid once, however often the list is opened and across a restart,
// and the button glows while one is still to collect.
#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "scenes/HomeWorld.h"

namespace {

const char* kButton = "Canvas/HomePanel/LevelChestsButton";
const char* kList = "PopupCanvas/LevelChests/Card/List";

// Each row of the list as the player reads it.
std::vector<std::string> Rows(HomeWorld& w) {
    std::vector<std::string> rows;
    for (tw::GameObject* row : w.Object(kList)->children()) {
        if (row->destroyRequested())
            continue;
        const tw::Text* label = row->GetComponentInChildren<tw::Text>(true);
        rows.push_back(row->name + " " + (label ? label->text : ""));
    }
    return rows;
}

void OpenList(HomeWorld& w) {
    Tap(w, kButton);
    // The coins and gems count in over a little more than a second.
    w.world.RunFor(2.5);
    ASSERT_TRUE(w.Active("PopupCanvas/LevelChests"));
}

void CloseList(HomeWorld& w) {
    Tap(w, "PopupCanvas/LevelChests/Card/Close");
    EXPECT_FALSE(w.Active("PopupCanvas/LevelChests"));
}

// Three levels open: the chests for one and two open levels are reached, those for four, six
// and nine are not.
void StoreThreeOpenLevels(HomeWorld& w) {
    w.StoreProfile([](PlayerStat& s) {
        for (int n = 0; n < 3; ++n)
            s.levelOptions[n].unlocked = true;
    });
}

TEST(LevelChests, ReachedChestsArePaidOnceOverTwoOpeningsAndARestart) {
    const std::vector<std::string> reached3 = {"Chest +250", "Chest +5", "Locked Open 4 levels",
                                               "Locked Open 6 levels", "Locked Open 9 levels"};
    std::string saveFile, prefsFile;
    {
        HomeWorld w;
        StoreThreeOpenLevels(w);
        ASSERT_TRUE(w.Launch());
        EXPECT_TRUE(w.Active(std::string(kButton) + "/Glow")) << "two chests wait";

        OpenList(w);
        EXPECT_EQ(Rows(w), reached3);
        EXPECT_EQ(w.Profile().playerCash, 1250);
        EXPECT_EQ(w.Profile().playerGem, 15);
        EXPECT_FALSE(w.Active(std::string(kButton) + "/Glow")) << "nothing new is left";

        CloseList(w);
        OpenList(w);
        EXPECT_EQ(Rows(w), reached3) << "the list is laid out afresh, not added to";
        EXPECT_EQ(w.Profile().playerCash, 1250) << "a second opening pays nothing";
        EXPECT_EQ(w.Profile().playerGem, 15);
        EXPECT_EQ(w.Saved()->playerCash, 1250);
        EXPECT_EQ(w.Saved()->playerGem, 15);
        saveFile = *tw::Files::Read(PlayerStatFilePath());
        prefsFile = *tw::Files::Read(tw::PlayerPrefs::FilePath());
    }

    // The next run, after a fourth level was opened.
    HomeWorld w;
    ASSERT_TRUE(tw::Files::WriteAtomic(tw::PlayerPrefs::FilePath(), prefsFile));
    tw::PlayerPrefs::Load();
    ASSERT_TRUE(tw::Files::WriteAtomic(PlayerStatFilePath(), saveFile));
    PlayerStat stat = *w.Saved();
    stat.levelOptions[3].unlocked = true;
    ASSERT_TRUE(WritePlayerStatFile(PlayerStatFilePath(), stat));
    ASSERT_TRUE(w.Launch());
    EXPECT_TRUE(w.Active(std::string(kButton) + "/Glow")) << "the chest for four levels waits";
    // The fourth level's achievement is paid as the screen opens.
    w.world.RunFor(3);
    const int cash = w.Profile().playerCash, gems = w.Profile().playerGem;
    OpenList(w);
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"Chest +250", "Chest +5", "Chest +1000",
                                                 "Locked Open 6 levels", "Locked Open 9 levels"}));
    EXPECT_EQ(w.Profile().playerCash, cash + 1000) << "only the newly reached chest is paid";
    EXPECT_EQ(w.Profile().playerGem, gems);
    EXPECT_FALSE(w.Active(std::string(kButton) + "/Glow"));
}

TEST(LevelChests, ALevelBoughtWithGemsLightsTheButton) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.playerGem = 50; });
    ASSERT_TRUE(w.Launch());
    OpenList(w);
    EXPECT_EQ(Rows(w).front(), "Chest +250");
    EXPECT_EQ(Rows(w)[1], "Locked Open 2 levels");
    CloseList(w);
    w.world.RunFor(1);
    EXPECT_FALSE(w.Active(std::string(kButton) + "/Glow"));

    w.Select(1);
    Tap(w, "Canvas/HomePanel/UnlockButton");
    w.world.RunFor(0.5);
    Tap(w, "PopupCanvas/UnlockConfirm/Yes");
    w.world.RunFor(2.5);
    const int gems = w.Profile().playerGem;
    EXPECT_TRUE(w.Active(std::string(kButton) + "/Glow"));
    OpenList(w);
    EXPECT_EQ(Rows(w)[1], "Chest +5");
    EXPECT_EQ(w.Profile().playerGem, gems + 5);
}

}  // namespace
