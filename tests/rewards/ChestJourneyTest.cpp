// The game itself, played headless from an empty data folder: a won match brings a chest,
// unlocking starts at 10:00, the game quits at 11:00 and starts again at 14:00 with the
// chest ready; opening it pays exactly what the reveal shows and the chest leaves the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>

#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "player/SaveFile.h"
#include "support/RunGame.h"

namespace {

// Runs the game twice as separate processes over one data folder and compares the profile file
// that each run leaves. The first file gives the balances before the chest is opened and the
// second those after it, while a JSON dump tells which prizes the reveal displayed. The runs
// cannot be swapped, because the second starts from what the first saved.
TEST(ChestJourney, AChestWonUnlocksOverARestartAndPaysWhatItShows) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tarnwick-chest-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left under the same name by an earlier run is cleared
    // first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string data = (dir / "data").string();
    const std::string scripts = tw::Paths::AssetFolder() + "/scripts/";
    // The dump and the pictures are looked up in this folder later, so the game has to run with it
    // as its working directory.
    const std::string in = "cd " + dir.string() + " && ";

    test::Run first = test::RunGame(
        "--headless --seed 3 --data-dir " + data + " --script " + scripts + "chest-journey-1.txt",
        in);
    ASSERT_EQ(first.status, 0) << first.out;
    const auto before = ReadPlayerStatFile(data + "/version75.flags");
    ASSERT_TRUE(before);
    ASSERT_EQ(before->mysteryBoxDataList.size(), 1u);
    EXPECT_TRUE(before->mysteryBoxDataList[0].isOpening);

    test::Run second = test::RunGame("--headless --seed 3 --data-dir " + data +
                                         " --clock \"2026-03-02 14:00\" --script " + scripts +
                                         "chest-journey-2.txt",
                                     in);
    ASSERT_EQ(second.status, 0) << second.out;
    const auto after = ReadPlayerStatFile(data + "/version75.flags");
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->mysteryBoxDataList.empty());
    EXPECT_EQ(after->mysteryBoxCountData, 0);

    // What the reveal showed, from the dump at its end.
    const auto dump = tw::Files::Read((dir / "chest-after.json").string());
    ASSERT_TRUE(dump);
    std::map<std::string, int> shown;
    // Cutting at the prizes key, and below at the first closing bracket, keeps entries from other
    // lists in the dump out of the map. Without the key, substr throws and the test fails.
    const std::string prizes = dump->substr(dump->find("\"prizes\":"));
    const std::regex entry("\\{\"type\":\"(\\w+)\",\"amount\":(\\d+)\\}");
    for (auto it = std::sregex_iterator(prizes.begin(), prizes.begin() + prizes.find(']'), entry);
         it != std::sregex_iterator(); ++it)
        shown[(*it)[1]] = std::stoi((*it)[2]);
    // Coins must have been shown. A kind that was not shown reads as 0 through the map, so its
    // balance has to be unchanged.
    ASSERT_EQ(shown.count("Coin"), 1u) << *dump;
    EXPECT_EQ(after->playerCash, before->playerCash + shown["Coin"]);
    EXPECT_EQ(after->playerGem, before->playerGem + shown["Gem"]);
    EXPECT_EQ(after->fiftyFiftyCount, before->fiftyFiftyCount + shown["FiftyFifty"]);
    EXPECT_EQ(after->shuffleCount, before->shuffleCount + shown["ChangeQuestion"]);
    EXPECT_EQ(after->audienceVoteCount, before->audienceVoteCount + shown["Audience"]);
    EXPECT_EQ(after->expertSuggestCount, before->expertSuggestCount + shown["ExpertHelp"]);
    for (const char* picture : {"chest-1-popup.png", "chest-2-unlocking.png", "chest-3-ready.png",
                                "chest-4-card.png", "chest-5-summary.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / picture)) << picture;
    // A failed ASSERT returns before this line, which leaves the folder on disk.
    std::filesystem::remove_all(dir);
}

}  // namespace
