#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "support/RunGame.h"

namespace {

// Runs the executable headless with a script on standard input, in `folder` when one is
// given; returns what it printed.
std::string RunGame(const std::string& args, const std::string& script, int* status = nullptr,
                    const std::string& folder = "") {
    auto dir =
        std::filesystem::temp_directory_path() / ("tarnwick-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string scriptPath = (dir / "script.txt").string();
    tw::Files::WriteAtomic(scriptPath, script);
    std::string cmd = std::string(TARNWICK_BINARY) + " --headless " + args + " < " + scriptPath;
    if (!folder.empty())
        cmd = "cd " + folder + " && " + cmd;
    const test::Run run = test::RunCommand(cmd);
    if (status)
        *status = run.status;
    return run.out;
}

// Numbers are taken only when the whole word is one; folders that are missing are an error and
// are not made.
TEST(Runner, NumbersThatDoNotParseWholeAndMissingFoldersAreErrors) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tarnwick-words-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string missing = (dir / "missing" / "deeper").string();
    std::string script =
        "wait-scene MainPage 30\n"
        "select-level 1e3\nselect-level 0x5\nselect-level 2abc\n"
        "select-level +1\nselect-level 0\n"
        "dump " +
        missing +
        "/state.json\n"
        "screenshot " +
        missing + "/shot.png\nquit\n";
    std::string out = RunGame("--data-dir " + (dir / "data").string() + " --script -", script);
    std::istringstream lines(out);
    std::vector<std::string> answers;
    for (std::string line; std::getline(lines, line);)
        if (line == "ok" || line.rfind("error: ", 0) == 0)
            answers.push_back(line);
    ASSERT_EQ(answers.size(), 9u) << out;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(answers[i], "error: usage: select-level N") << i;
    EXPECT_EQ(answers[5], "ok") << "a whole number selects its level";
    EXPECT_EQ(answers[6].rfind("error: cannot create", 0), 0u) << answers[6];
    EXPECT_EQ(answers[7].rfind("error: screenshot not written: no folder", 0), 0u) << answers[7];
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::remove_all(dir);
}

TEST(Runner, SameSeedAndCommandsGiveTheSameRunFrameForFrame) {
    auto data =
        std::filesystem::temp_directory_path() / ("tarnwick-det-" + std::to_string(::getpid()));
    std::string script = "wait 3\ndump -\nquit\n";
    std::filesystem::remove_all(data);
    // The wall clock is an input too: both runs start it at the same moment.
    const std::string clock = " --clock \"2026-03-02 10:00\"";
    std::string a =
        RunGame("--seed 5 --data-dir " + (data / "a").string() + clock + " --script -", script);
    std::string b =
        RunGame("--seed 5 --data-dir " + (data / "b").string() + clock + " --script -", script);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.rfind("ok\n{\"scene\":\"", 0), 0u) << "one answer line per command: " << a;
    std::filesystem::remove_all(data);
}

TEST(Runner, AFailedExpectationInAScriptFileExitsNonZero) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tarnwick-fail-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    tw::Files::WriteAtomic((dir / "s.txt").string(), "expect Nowhere active true\n");
    int status = 0;
    RunGame("--data-dir " + (dir / "d").string() + " --script " + (dir / "s.txt").string(), "",
            &status);
    EXPECT_EQ(status, 1);
    std::filesystem::remove_all(dir);
}

TEST(Runner, TheAdsSdkStartsWithTheGameAndItsAdsLoad) {
    auto data =
        std::filesystem::temp_directory_path() / ("tarnwick-ads-" + std::to_string(::getpid()));
    std::string out = RunGame("--seed 2 --data-dir " + data.string() + " --script -",
                              "ad wait-loaded interstitial 10\nad wait-loaded appOpen 10\n"
                              "ad expect none\ndump -\nquit\n");
    EXPECT_EQ(out.rfind("ok\nok\nok\n{", 0), 0u) << out;
    for (const char* part : {"\"ads\":{\"initialized\":true,\"firstLoaded\":true",
                             "\"rewarded\":true", "\"NumberOfAppLaunches\":0"})
        EXPECT_NE(out.find(part), std::string::npos) << part;
    std::filesystem::remove_all(data);
}

TEST(Runner, TheMatchScreensScriptPlaysTwoMatchesThroughItsExpectations) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tarnwick-screens-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string script = tw::Paths::AssetFolder() + "/scripts/match-screens.txt";
    int status = -1;
    std::string out =
        RunGame("--seed 1 --data-dir " + (dir / "data").string() + " --script " + script, "",
                &status, dir.string());
    EXPECT_EQ(status, 0) << out;
    for (const char* picture : {"match-1-opponent-search.png", "match-2-audience-vote.png",
                                "match-3-expert.png", "match-4-results-won.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / picture)) << picture;
    std::filesystem::remove_all(dir);
}

}  // namespace
