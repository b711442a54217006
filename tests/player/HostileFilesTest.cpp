// The real start-up and save paths on files and folders that a crash, a full or read-only disk
// or a hand edit leave behind: the game starts, keeps what it could not read, and says so.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "match/HighScore.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"
#include "platform/json/Value.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "player/PlayerStatFormat.h"
#include "player/PlayerStatRanges.h"
#include "scenes/HomeWorld.h"
#include "support/AllocationMeter.h"

namespace {

namespace fs = std::filesystem;

// The files of the data folder whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path().string());
    return found;
}

tw::json::Value Storage(HomeWorld& w) {
    return (*tw::json::Value::Parse(tw::Dump::ToJson(w.world)))["state"]["storage"];
}

// A first run goes from the home screen straight into the tutorial match: a notice is not typed
// behind the opponent search but waits, and shows once the player is back home.
std::string NoticeOnceBackHome(HomeWorld& w, const std::string& notice) {
    EXPECT_EQ(w.Message(), "") << "nothing typed behind the opponent search";
    EXPECT_EQ(Storage(w)["notices"].Dump(), "[" + tw::Dump::Quote(notice) + "]");
    w.world.LoadScene("MainPage");
    w.Frames(2);
    return w.Message();
}

// A launch after earlier runs: the preferences know the game has run before.
void RunBefore() {
    tw::PlayerPrefs::SetInt("GameOpenCount", 3);
    tw::PlayerPrefs::Save();
}

TEST(HostileFiles, ExtremeStoredNumbersAreReadWithinTheirRanges) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.totalLevelsUnlocked = INT_MAX;
        s.totalLevelsUnlockedmode2 = INT_MIN;
        s.playerLevel = INT_MAX;
        s.prevLevel = INT_MAX;
        s.playerXP = INT_MAX;
        s.gamePLayedCount = INT_MAX;
        s.correctQuestions = INT_MAX;
        s.fiftyFiftyCount = INT_MIN;
        s.expertUnlocked = INT_MAX;
        s.mysteryBoxCountData = INT_MAX;
        s.playerCash = INT_MAX;
    });
    tw::PlayerPrefs::SetInt("GameOpenCount", INT_MAX);
    tw::PlayerPrefs::SetInt("NumberOfAppLaunches", INT_MAX);
    tw::PlayerPrefs::Save();
    ASSERT_TRUE(w.Launch(3));

    ProfileInfo& p = w.Profile();
    EXPECT_EQ(p.totalLevelsUnlocked, 10);
    EXPECT_EQ(p.totalLevelsUnlockedmode2, 0);
    EXPECT_EQ(p.playerLevel, kMaxPlayerLevel);
    EXPECT_EQ(p.playerXP, 4 * (2 * kMaxPlayerLevel + 10));
    EXPECT_EQ(p.gamePlayedCount, kMaxProfileCount);
    EXPECT_EQ(p.fiftyFiftyCount, 0);
    EXPECT_EQ(p.expertsUnlocked, 3);
    EXPECT_EQ(p.mysteryBoxCount, 4);
    EXPECT_EQ(p.playerCash, INT_MAX) << "the wallet saturates and is read as it is";
    EXPECT_TRUE(tw::Debug::Contains("totalLevelsUnlocked 2147483647 is out of range; read as 10"));
    EXPECT_TRUE(tw::Debug::Contains("GameOpenCount 2147483647 is out of range"));
    EXPECT_TRUE(tw::Debug::Contains("NumberOfAppLaunches 2147483647 is out of range"));
    EXPECT_EQ(tw::PlayerPrefs::GetInt("GameOpenCount"), 1);
    EXPECT_EQ(tw::PlayerPrefs::GetInt("NumberOfAppLaunches"), 2);

    w.Wallet().SaveGame();
    auto saved = w.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->totalLevelsUnlocked, 10);
    EXPECT_EQ(saved->playerLevel, kMaxPlayerLevel);
}

// A file that is there but cannot be decoded, or cannot be read at all: the bytes stay beside
// a fresh profile, the player is told, and the dump names the kept file.
TEST(HostileFiles, ASaveThatCannotBeReadIsKeptAsideAndThePlayerIsTold) {
    std::string random(5000, '\0');
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919) >> 3);
    const std::string good = SerializePlayerStat(PlayerStat{});
    struct Case {
        const char* name;
        std::string bytes;
        const char* kind;
    };
    const Case cases[] = {
        {"random bytes", random, "undecodable"},
        {"truncated", good.substr(0, good.size() - 7), "undecodable"},
        {"empty", "", "undecodable"},
        {"first bit flipped", std::string(good).replace(0, 1, "\x80"), "undecodable"},
        {"too large", std::string(kMaxSaveFileBytes + 1, 'x'), "unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeWorld w;
        RunBefore();
        ASSERT_TRUE(tw::Files::WriteAtomic(PlayerStatFilePath(), c.bytes));
        ASSERT_TRUE(w.Launch(0));
        EXPECT_EQ(NoticeOnceBackHome(w, "Save file unreadable; kept aside."),
                  "Save file unreadable; kept aside.");

        auto kept = FilesStartingWith(w.dataDir, std::string("version75.flags.") + c.kind + "-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(tw::Files::Read(kept[0]) == c.bytes) << "kept byte for byte";
        auto fresh = w.Saved();
        ASSERT_TRUE(fresh) << "a new profile beside it";
        EXPECT_EQ(fresh->userId, w.Profile().userId);
        tw::json::Value storage = Storage(w);
        EXPECT_EQ(storage["setAside"].Dump(), "[" + tw::Dump::Quote(kept[0]) + "]");
        EXPECT_TRUE(storage["saving"].asBool());
    }
}

// An otherwise good save with null arrays: the arrays read as their defaults, the rest stays.
TEST(HostileFiles, NullArraysReadAsTheirDefaultsAndTheProfileIsKept) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.playerCash = 4321; });
    using namespace tw::nrbf;
    Graph g = *Read(*tw::Files::Read(PlayerStatFilePath()));
    auto& root = std::get<ClassObject>(g.objects[g.root.index]);
    for (size_t i = 0; i < root.type->members.size(); ++i)
        if (root.type->members[i].name == "heartRemainingOfLevel" ||
            root.type->members[i].name == "expertName")
            root.values[i] = Null{};
    ASSERT_TRUE(tw::Files::WriteAtomic(PlayerStatFilePath(), *Write(g)));
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.Profile().playerCash, 4321);
    EXPECT_EQ(w.Profile().playerName, "Player12345");
    EXPECT_EQ(w.Profile().expertName, PlayerStat{}.expertName);
    EXPECT_EQ(w.Profile().heartRemainingOfLevel, PlayerStat{}.heartRemainingOfLevel);
    EXPECT_TRUE(FilesStartingWith(w.dataDir, "version75.flags.").empty());
    EXPECT_EQ(w.Message(), "");
}

// Saves that fail mid-run (here a folder put in the file's place) are told once, and again
// when they work.
TEST(HostileFiles, AFailingSaveIsToldOnceAndAgainWhenSavingWorks) {
    HomeWorld w;
    w.StoreProfile();
    RunBefore();
    ASSERT_TRUE(w.Launch(3));
    ASSERT_TRUE(fs::remove(PlayerStatFilePath()));
    fs::create_directories(PlayerStatFilePath());

    Tap(w, "Canvas/TopBar/SettingsButton");
    w.world.RunFor(0.5);
    for (int i = 0; i < 3; ++i)
        Tap(w, "PopupCanvas/Settings/Music/Switch");
    EXPECT_EQ(w.Message(), "Progress cannot be saved!");
    tw::json::Value storage = Storage(w);
    EXPECT_FALSE(storage["saving"].asBool());
    EXPECT_NE(storage["lastError"].asString().find("cannot replace"), std::string::npos);
    w.world.RunFor(4);
    EXPECT_EQ(w.Message(), "") << "told once, not at every save";

    fs::remove(PlayerStatFilePath());
    Tap(w, "PopupCanvas/Settings/Music/Switch");
    EXPECT_EQ(w.Message(), "Progress is saved again.");
    EXPECT_TRUE(Storage(w)["saving"].asBool());
    auto saved = w.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->musicAudio, w.Profile().musicAudio);
}

// A data folder that cannot be written: start-up goes on with the built-in content in memory
// and tells the player that progress cannot be saved.
TEST(HostileFiles, ADataFolderThatCannotBeWrittenStillStartsAndSaysSo) {
    struct Case {
        const char* name;
        std::string folder;  // inside the test's folder
    };
    const Case cases[] = {
        {"a file where the folder should be", "file"},
        {"a folder inside a file", "file/data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeWorld w;
        ASSERT_TRUE(tw::Files::WriteAtomic(w.Path("file"), "not a folder"));
        tw::Paths::SetDataFolder(w.Path(c.folder));
        tw::PlayerPrefs::Load();
        ASSERT_TRUE(w.Launch(0));
        EXPECT_EQ(NoticeOnceBackHome(w, "Progress cannot be saved!"), "Progress cannot be saved!");
        AllLists* all = tw::Find("AllList")->GetComponent<AllLists>();
        ASSERT_TRUE(all->_countryData);
        EXPECT_GT(all->_countryData->size(), 0u);
        EXPECT_FALSE(Storage(w)["saving"].asBool());
        EXPECT_EQ(tw::Files::Read(w.Path("file")), "not a folder");
        tw::Paths::SetDataFolder(w.dataDir);
    }
}

// Temporary files of writers that were killed mid-write go at start-up; a running writer's stay.
TEST(HostileFiles, StartUpRemovesTheTemporaryFilesOfKilledWriters) {
    HomeWorld w;
    w.StoreProfile();
    RunBefore();
    pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string tag = ".tmp" + std::to_string(dead);
    const std::string picture(1 << 20, 'p');
    for (const char* file : {"version75.flags", "prefs.txt", "gameData.data", "HighScore.txt"})
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(
                tw::Files::WriteAtomic(w.Path(file + tag + "-" + std::to_string(n)), picture));
    const std::string running = w.Path("version75.flags.tmp" + std::to_string(::getppid()) + "-0");
    ASSERT_TRUE(tw::Files::WriteAtomic(running, "another copy of the game writes this"));

    ASSERT_TRUE(w.Launch());
    for (auto& entry : fs::directory_iterator(w.dataDir))
        EXPECT_EQ(entry.path().string().find(tag), std::string::npos) << entry.path();
    EXPECT_TRUE(tw::Files::Exists(running));
    EXPECT_TRUE(tw::Debug::Contains("Removed 12 unfinished temporary files"));
}

// The high scores take what their slots need, whatever the file holds.
TEST(HostileFiles, HighScoresReadOnlyTheirSlots) {
    struct Case {
        const char* name;
        std::string text;
        const char* firstSlot;
    };
    const Case cases[] = {
        {"32 million line ends (too large to be read)", std::string(32'000'000, '\n'), "0"},
        {"a hundred thousand lines of scores",
         [] {
             std::string lines;
             for (int i = 0; i < 100'000; ++i)
                 lines += std::to_string(i + 7) + "\n";
             return lines;
         }(),
         "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        ASSERT_TRUE(tw::Files::WriteAtomic(t.Path("HighScore.txt"), c.text));
        AllocationMeter meter;
        auto* scores = tw::NewObject("HighScore")->AddComponent<HighScore>();
        EXPECT_LE(meter.Bytes(), 2u << 20);
        EXPECT_EQ(scores->CurrentHighScore.size(), static_cast<size_t>(scores->TotalLevel + 1));
        EXPECT_EQ(scores->CurrentHighScore[0], c.firstSlot);
    }
}

}  // namespace
