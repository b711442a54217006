#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/Files.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

TEST(PlayerPrefs, ValuesSurviveASaveAndReload) {
    TestWorld t;
    PlayerPrefs::SetInt("GameOpenCount", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "tab\there\nnewline \\ ü");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("GameOpenCount"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "tab\there\nnewline \\ ü");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("name", 9), 9) << "a key of another type reads as the default";
    PlayerPrefs::DeleteKey("volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("GameOpenCount"));
}

// The bytes that could not be read are kept beside the new file.
TEST(PlayerPrefs, CorruptOrTruncatedFilesReadAsEmptyAndAreKeptAside) {
    TestWorld t;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::Save();
    std::string good = *Files::Read(PlayerPrefs::FilePath());
    const std::string bad[] = {good.substr(0, good.size() - 4), "", "garbage\x01\x02",
                               "tarnwick-prefs 1\ni\ta\tnot-a-number\nend\n"};
    for (auto& content : bad) {
        Files::WriteAtomic(PlayerPrefs::FilePath(), content);
        Debug::Clear();
        PlayerPrefs::Load();
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << content;
        EXPECT_TRUE(Debug::Contains("unreadable")) << content;
        EXPECT_FALSE(Files::Exists(PlayerPrefs::FilePath()));
        std::vector<std::string> kept;
        for (auto& entry : std::filesystem::directory_iterator(t.dataDir))
            if (entry.path().filename().string().starts_with("prefs.txt.unreadable-") &&
                Files::Read(entry.path().string()) == content)
                kept.push_back(entry.path().string());
        EXPECT_EQ(kept.size(), 1u) << content;
        PlayerPrefs::SetInt("c", 3);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Load();
        EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
    }
}

TEST(PlayerPrefs, AnUnwritableDataFolderIsLoggedAndTheGameGoesOn) {
    TestWorld t;
    // A data folder under a plain file can be neither made nor written, even by root.
    Files::WriteAtomic(t.Path("blocker"), "x");
    Paths::SetDataFolder(t.Path("blocker/data"));
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Debug::Contains("Cannot create the data folder"));
    EXPECT_TRUE(Debug::Contains("Preferences not saved"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "the value stays in memory";
    Paths::SetDataFolder(t.dataDir);
    EXPECT_TRUE(PlayerPrefs::Save()) << "the next save tries again";
}

}  // namespace
