// The game's executable killed during its first launch, and files and folders it may not read
// or write (run as an unprivileged user when the tests run as root).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/io/Files.h"
#include "platform/json/Value.h"
#include "player/PlayerStatFormat.h"
#include "player/SaveFile.h"
#include "support/RunGame.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCannotDropPrivileges = 99;

// Starts the game headless on `data` (as the unprivileged user `uid` when not -1, so that file
// permissions hold even for a test run as root) and returns its process.
pid_t StartGame(const std::string& data, const std::string& dump, uid_t uid = uid_t(-1)) {
    pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (uid != uid_t(-1) && (::setgid(uid) != 0 || ::setuid(uid) != 0))
        ::_exit(kCannotDropPrivileges);
    ::execl(TARNWICK_BINARY, TARNWICK_BINARY, "--headless", "--seed", "1", "--seconds", "14",
            "--data-dir", data.c_str(), "--dump", dump.c_str(), static_cast<char*>(nullptr));
    ::_exit(98);
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

tw::json::Value ReadDump(const std::string& path) {
    auto text = tw::Files::Read(path);
    auto value = text ? tw::json::Value::Parse(*text) : std::nullopt;
    return value ? *value : tw::json::Value();
}

// Killed at any moment of its first launch, the game starts cleanly the next time: no
// temporary files are left, the profile loads, and start-up ends on the home screen's way.
TEST(GameProcessFiles, AFirstLaunchKilledAtAnyMomentLeavesACleanNextStart) {
    TestWorld t;
    std::mt19937 rng(2026);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string data = t.Path("data" + std::to_string(round));
        pid_t first = StartGame(data, t.Path("ignored.json"));
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 250'000));
        ::kill(first, SIGKILL);
        Wait(first);

        const std::string dump = t.Path("dump" + std::to_string(round) + ".json");
        ASSERT_EQ(Wait(StartGame(data, dump)), 0);
        tw::json::Value state = ReadDump(dump);
        EXPECT_EQ(state["state"]["startup"]["progress"].asDouble(), 1.0);
        EXPECT_TRUE(state["state"]["storage"]["saving"].asBool());
        EXPECT_EQ(state["state"]["storage"]["setAside"].Dump(), "[]");
        for (auto& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path();
        EXPECT_TRUE(ReadPlayerStatFile(data + "/version75.flags"));
    }
}

// A save file that the game may not open is kept, not overwritten: it stays beside a new one.
TEST(GameProcessFiles, ASaveFileThatMayNotBeReadIsKeptAside) {
    TestWorld t;
    const uid_t nobody = ::geteuid() == 0 ? 65534 : uid_t(-1);
    const std::string data = t.Path("data");
    fs::create_directories(data);
    ::chmod(data.c_str(), 0777);
    PlayerStat stat;
    stat.first_load = false;
    stat.playerCash = 98765;
    const std::string bytes = SerializePlayerStat(stat);
    const std::string save = data + "/version75.flags";
    ASSERT_TRUE(tw::Files::WriteAtomic(save, bytes));
    ::chmod(save.c_str(), 0);

    const std::string dump = t.Path("data/dump.json");
    const int status = Wait(StartGame(data, dump, nobody));
    if (status == kCannotDropPrivileges)
        GTEST_SKIP() << "the game cannot run as an unprivileged user here";
    ASSERT_EQ(status, 0);
    tw::json::Value state = ReadDump(dump);
    const std::string kept = state["state"]["storage"]["setAside"].at(0).asString();
    EXPECT_EQ(kept.rfind(save + ".unreadable-", 0), 0u) << kept;
    EXPECT_TRUE(tw::Files::Read(kept) == bytes) << "kept byte for byte";
    auto fresh = ReadPlayerStatFile(save);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->playerCash, 98765);
}

// A data folder that may not be written: the game starts on the built-in content in memory and
// knows that progress cannot be saved.
TEST(GameProcessFiles, AReadOnlyDataFolderStillStarts) {
    TestWorld t;
    const uid_t nobody = ::geteuid() == 0 ? 65534 : uid_t(-1);
    const std::string data = t.Path("data"), out = t.Path("out");
    fs::create_directories(data);
    fs::create_directories(out);
    ::chmod(out.c_str(), 0777);
    ::chmod(data.c_str(), 0555);
    const std::string dump = out + "/dump.json";
    const int status = Wait(StartGame(data, dump, nobody));
    if (status == kCannotDropPrivileges)
        GTEST_SKIP() << "the game cannot run as an unprivileged user here";
    EXPECT_EQ(status, 1) << "the run ends saying the preferences are not saved";
    ::chmod(data.c_str(), 0755);
    tw::json::Value state = ReadDump(dump);
    EXPECT_EQ(state["state"]["startup"]["progress"].asDouble(), 1.0);
    EXPECT_EQ(state["state"]["startup"]["contentSource"].asString(), "built-in copy");
    EXPECT_GT(state["state"]["content"]["countries"].asInt(), 0);
    EXPECT_FALSE(state["state"]["storage"]["saving"].asBool());
    EXPECT_TRUE(fs::is_empty(data));
}

// A save file that may be neither read nor moved aside stays as it is: the run plays on
// without saving rather than write over it.
TEST(GameProcessFiles, ASaveThatCanNeitherBeReadNorMovedIsLeftAsItIs) {
    TestWorld t;
    const uid_t nobody = ::geteuid() == 0 ? 65534 : uid_t(-1);
    const std::string data = t.Path("data"), out = t.Path("out");
    fs::create_directories(data);
    fs::create_directories(out);
    ::chmod(out.c_str(), 0777);
    const std::string bytes = SerializePlayerStat(PlayerStat{});
    const std::string save = data + "/version75.flags";
    ASSERT_TRUE(tw::Files::WriteAtomic(save, bytes));
    ::chmod(save.c_str(), 0);
    ::chmod(data.c_str(), 0555);
    const int status = Wait(StartGame(data, out + "/dump.json", nobody));
    ::chmod(data.c_str(), 0755);
    if (status == kCannotDropPrivileges)
        GTEST_SKIP() << "the game cannot run as an unprivileged user here";
    tw::json::Value state = ReadDump(out + "/dump.json");
    EXPECT_EQ(state["state"]["startup"]["progress"].asDouble(), 1.0);
    EXPECT_FALSE(state["state"]["storage"]["saving"].asBool());
    EXPECT_NE(state["state"]["storage"]["lastError"].asString().find("cannot be moved aside"),
              std::string::npos);
    EXPECT_TRUE(tw::Files::Read(save) == bytes);
}

// A disk that takes no more than a kilobyte per file, as a full one would: start-up still ends,
// and the state says that progress cannot be saved.
TEST(GameProcessFiles, ANearlyFullDiskStillStartsAndSaysSo) {
    TestWorld t;
    // The limit is in blocks of 512 bytes; a write past it fails instead of ending the process.
    const std::string full = "sh -c 'ulimit -f 2; trap \"\" XFSZ; exec \"$0\" \"$@\"'";
    auto run = test::RunGame("--headless --data-dir " + t.Path("data") + " --script -", full,
                             "wait-scene MainPage 30\ndump -\nquit\n");
    size_t at = run.out.find("{\"scene\"");
    ASSERT_NE(at, std::string::npos) << run.out;
    auto state = tw::json::Value::Parse(run.out.substr(at, run.out.find('\n', at) - at));
    ASSERT_TRUE(state) << run.out;
    EXPECT_EQ((*state)["scene"].asString(), "MainPage");
    EXPECT_GT((*state)["state"]["content"]["countries"].asInt(), 0);
    EXPECT_FALSE((*state)["state"]["storage"]["saving"].asBool());
    EXPECT_NE((*state)["state"]["storage"]["lastError"].asString().find("cannot write"),
              std::string::npos);
}

}  // namespace
