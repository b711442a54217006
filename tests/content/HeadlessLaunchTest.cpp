// The executable's own start-up, headless, on the built-in content document of the build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/io/Files.h"
#include "platform/json/Value.h"

namespace {

namespace fs = std::filesystem;

// Runs the game headless for a few seconds and returns its state dump.
tw::json::Value RunGame(const fs::path& dataDir, const fs::path& dump) {
    std::string cmd = std::string(TARNWICK_BINARY) +
                      " --headless --seed 1 --seconds 14 --data-dir " + dataDir.string() +
                      " --dump " + dump.string() + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    auto text = tw::Files::Read(dump.string());
    auto value = text ? tw::json::Value::Parse(*text) : std::nullopt;
    EXPECT_TRUE(value) << "no dump";
    return value ? *value : tw::json::Value();
}

}  // namespace

TEST(HeadlessLaunch, FirstLaunchStoresTheBuiltInDocumentAndTheNextOneReadsIt) {
    fs::path dir = fs::temp_directory_path() / ("tarnwick-launch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::path data = dir / "data";

    tw::json::Value first = RunGame(data, dir / "first.json");
    // The first launch goes on from the home screen into the tutorial match.
    EXPECT_EQ(first["scene"].asString(), "GamePage");
    EXPECT_NE(first["prefs"].Find("GameOpenCount"), nullptr);
    EXPECT_EQ(first["state"]["startup"]["contentSource"].asString(), "built-in copy");
    EXPECT_EQ(first["state"]["startup"]["progress"].asDouble(), 1.0);
    EXPECT_GT(first["state"]["content"]["countries"].asInt(), 0);
    EXPECT_EQ(tw::Files::Read((data / "gameData.data").string()),
              tw::Files::Read(TARNWICK_ASSET_DIR "/content/gameData.json"));

    tw::json::Value second = RunGame(data, dir / "second.json");
    EXPECT_EQ(second["scene"].asString(), "MainPage");
    EXPECT_EQ(second["state"]["startup"]["contentSource"].asString(), "stored file");
    EXPECT_EQ(second["state"]["content"].Dump(), first["state"]["content"].Dump());
    fs::remove_all(dir);
}
