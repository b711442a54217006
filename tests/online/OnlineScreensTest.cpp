// Pictures of the online screens as a player sees them, drawn from a run against the real
// server: into $TARNWICK_SCREENSHOT_DIR when set, else a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "online/CloudWorld.h"
#include "platform/services/CropView.h"
#include "platform/services/FileChooser.h"
#include "platform/services/ImagePicker.h"
#include "render/Screenshot.h"

namespace {

std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("TARNWICK_SCREENSHOT_DIR");
    std::filesystem::path folder = dir ? std::filesystem::path(dir)
                                       : std::filesystem::temp_directory_path() / "tarnwick-shots";
    // Makes missing parent folders too and accepts a folder that exists, so each picture can call
    // this without a check.
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

void Shot(const std::string& name) {
    std::string error;
    const std::string path = ShotPath(name);
    EXPECT_TRUE(tw::render::SaveScreenshot(path, 540, 960, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

TEST(OnlineScreens, TheHomeLeaderboardWithThePlayersRow) {
    CloudWorld w(false);
    const char* names[] = {"Amelia", "Noah", "Sofia", "Liam",   "Yara",  "Kenji",
                           "Lucía",  "Omar", "Hana",  "Pierre", "Zainab"};
    // The scores fall from 9000 to 2500 in steps of 650. Ann's 5200 lies between 5750 and 5100, so
    // six players are ahead of her and her row comes seventh.
    for (int i = 0; i < 11; ++i)
        w.cloud.AddPlayer("p" + std::to_string(i), names[i], 9000 - i * 650);
    w.StoreProfile([](PlayerStat& s) {
        s.playerName = "Ann";
        s.earnedCoins = s.playerCash = 5200;
    });
    ASSERT_TRUE(w.Launch());
    w.OpenLeaderboard();
    w.world.RunFor(1);
    Shot("online-1-leaderboard.png");
    Tap(w, "Canvas/LeaderboardPanel/Single");
    w.world.RunFor(1);
    Shot("online-7-local-ranking.png");
}

TEST(OnlineScreens, TheRankChangeBoardMidClimb) {
    CloudWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.playerName = "Ann";
        s.earnedCoins = s.playerCash = 150;
        // With 150 coins against the seeded 100 she now belongs in first place, so the board has a
        // long way to climb from 40.
        s.prevRank = 40;
    });
    tw::PlayerPrefs::SetInt("GameOpenCount", 3);
    tw::PlayerPrefs::SetInt("LeaderBoardUpdateAnim", 10);
    tw::PlayerPrefs::Save();
    ASSERT_TRUE(w.Launch());
    // The waits decide which moment of the climb is drawn: time for the board to start, the
    // server's answers, then part of the animation. Changing one of them gives a different
    // picture.
    w.world.RunFor(1.2);
    w.Settle();
    w.world.RunFor(2.4);
    Shot("online-2-rank-change-board.png");
}

TEST(OnlineScreens, TheProfileWithItsTilesTheFlagListAndTheCroppingView) {
    CloudWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.playerName = "Ann";
        s.playerCash = 2500;
        // One chosen avatar, one owned but not chosen and the rest locked, so the picture shows a
        // tile in each state.
        s.avatarData = {"f1", "m3"};
        s.selectedIconId = "m3";
        s.countryFlag = "fr";
    });
    ASSERT_TRUE(w.Launch());
    Tap(w, "Canvas/TabBar/ProfileScreen");
    w.world.RunFor(1);
    Shot("online-3-profile.png");
    Tap(w, "Canvas/ProfilePanel/Card/FlagButton");
    w.world.RunFor(1);
    Shot("online-4-flag-list.png");
    Tap(w, "PopupCanvas/FlagList/Close");
    w.world.RunFor(1);
    // Set before the upload button is pressed, so that the chooser lists the game's own flags and
    // the picture looks the same on each machine.
    w.Object("PopupCanvas/ImagePicker")->GetComponent<tw::FileChooser>()->folders = {
        tw::Paths::AssetFolder() + "/flags"};
    Tap(w, "Canvas/ProfilePanel/Card/Upload");
    w.world.RunFor(0.5);
    Shot("online-5-file-chooser.png");
    // Answers the waiting picker directly instead of pressing an entry of the list.
    ASSERT_TRUE(tw::ImagePicker::Answer(tw::Paths::AssetFolder() + "/flags/br.png"));
    w.Frames(3);
    ASSERT_TRUE(w.Active("PopupCanvas/CropView"));
    auto* view = w.Object("PopupCanvas/CropView")->GetComponent<tw::CropView>();
    // The selection is made smaller first, which leaves it room to move to the right, and the
    // picture shows it off centre.
    view->Resize({-120, 120});
    view->Move({200, 0});
    Shot("online-6-cropping-view.png");
}

}  // namespace
