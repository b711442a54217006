// When the save file and the preference store are written: once at the end of a frame for all
// the saves the frame asked for, at once outside a frame.
#include "platform/io/Files.h"
#include "player/ProfileWorld.h"
#include "scenes/HomeWorld.h"

namespace {

// Three changes, each saved at once, in one frame.
struct ThreeSaves : tw::Component {
    bool armed = false;
    void Update() override {
        if (!armed)
            return;
        armed = false;
        PGameManager& wallet = *PGameManager::instance;
        for (int coins : {10, 20, 30}) {
            wallet.profile_info->playerCash = coins;
            wallet.SaveGame();
            tw::PlayerPrefs::SetInt("Coins", coins);
            tw::PlayerPrefs::Save();
        }
        readInFrame = SaveManager::LoadPlayerStat();
    }
    std::optional<PlayerStat> readInFrame;
};

TEST(SaveSchedule, TheSavesOfOneFrameAreOneWriteOfTheLastState) {
    ProfileWorld w;
    w.Launch();
    auto* saver = tw::NewObject("Saver")->AddComponent<ThreeSaves>();
    w.world.Tick();
    const int64_t profile = tw::Files::WritesTo(PlayerStatFilePath());
    const int64_t prefs = tw::Files::WritesTo(tw::PlayerPrefs::FilePath());
    saver->armed = true;
    w.world.Tick();
    ASSERT_TRUE(saver->readInFrame) << "a read within the frame writes the waiting save first";
    EXPECT_EQ(saver->readInFrame->playerCash, 30);
    EXPECT_EQ(tw::Files::WritesTo(PlayerStatFilePath()) - profile, 1);
    EXPECT_EQ(tw::Files::WritesTo(tw::PlayerPrefs::FilePath()) - prefs, 1);
    EXPECT_EQ(w.Stored()->playerCash, 30);
    EXPECT_NE(tw::Files::Read(tw::PlayerPrefs::FilePath()).value_or("").find("Coins\t30"),
              std::string::npos);
    // Outside a frame a save is written at once.
    w.profile().playerCash = 40;
    PGameManager::instance->SaveGame();
    EXPECT_EQ(w.Stored()->playerCash, 40);
}

// A change saved within a frame, then the profile read back from the file in the same frame.
struct SaveThenReadBack : tw::Component {
    bool armed = false;
    void Update() override {
        if (!armed)
            return;
        armed = false;
        ProfileManager& manager = *ProfileManager::Instance();
        manager._ProfileInfo->selectedIconId = "m5";
        manager._ProfileInfo->fiftyFiftyCount = 7;
        PGameManager::instance->SaveGame();
        manager.SetUpProfile();
    }
};

TEST(SaveSchedule, AProfileReadBackWithinTheFrameKeepsTheFramesSave) {
    ProfileWorld w;
    w.Launch();
    auto* saver = tw::NewObject("Saver")->AddComponent<SaveThenReadBack>();
    w.world.Tick();
    saver->armed = true;
    w.world.Tick();
    EXPECT_EQ(w.profile().selectedIconId, "m5");
    EXPECT_EQ(w.profile().fiftyFiftyCount, 7);
    EXPECT_EQ(ProfileManager::Instance()->currentSelected, "m5");
    ASSERT_TRUE(w.Stored());
    EXPECT_EQ(w.Stored()->selectedIconId, "m5");
    EXPECT_EQ(w.Stored()->fiftyFiftyCount, 7);
}

TEST(SaveSchedule, AFirstLaunchWritesTheProfileOncePerFrameThatSaves) {
    HomeWorld w;
    const int64_t profile = tw::Files::WritesTo(PlayerStatFilePath());
    const int64_t prefs = tw::Files::WritesTo(tw::PlayerPrefs::FilePath());
    ASSERT_TRUE(w.Launch(5));
    // The new profile, the first-run set-up, the direct start's flag and the home screen's
    // opening (its level map and both sound switches in one frame).
    EXPECT_LE(tw::Files::WritesTo(PlayerStatFilePath()) - profile, 4);
    EXPECT_LE(tw::Files::WritesTo(tw::PlayerPrefs::FilePath()) - prefs, 3);
    ASSERT_TRUE(w.Saved());
    EXPECT_FALSE(w.Saved()->first_load);
    EXPECT_EQ(w.Saved()->playerCash, w.Profile().playerCash);
}

}  // namespace
