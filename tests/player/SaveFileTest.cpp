#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/Files.h"
#include "player/PlayerStatFormat.h"
#include "player/ReferenceProfile.h"
#include "player/SaveFile.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

TEST(SaveFile, IsRewrittenWholeAndReadsBack) {
    TestWorld t;
    std::string path = PlayerStatFilePath();
    EXPECT_EQ(path, t.dataDir + "/version75.flags");
    ASSERT_TRUE(WritePlayerStatFile(path, ReferenceProfile()));
    auto big = ReadPlayerStatFile(path);
    ASSERT_TRUE(big);
    EXPECT_TRUE(*big == ReferenceProfile());

    PlayerStat small;
    small.playerName = "Player00001";
    ASSERT_TRUE(WritePlayerStatFile(path, small));
    EXPECT_EQ(std::filesystem::file_size(path), SerializePlayerStat(small).size());
    auto back = ReadPlayerStatFile(path);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == small);
}

TEST(SaveFile, MissingOrForeignFilesGiveNoRecord) {
    TestWorld t;
    std::string path = PlayerStatFilePath();
    EXPECT_FALSE(ReadPlayerStatFile(path));
    EXPECT_TRUE(Debug::Lines().empty()) << "a missing file is the first start, not an error";

    std::string good = SerializePlayerStat(ReferenceProfile());
    for (const std::string& content : {std::string("\x13\x37 random bytes \xff\xfe", 18),
                                       good.substr(0, good.size() / 2), std::string()}) {
        Files::WriteAtomic(path, content);
        Debug::Clear();
        EXPECT_FALSE(ReadPlayerStatFile(path));
        EXPECT_TRUE(Debug::Contains("does not hold a profile record"));
    }
}

TEST(SaveFile, AFailedWriteIsLoggedAndReportedAsFalse) {
    TestWorld t;
    // A directory in the file's place cannot be replaced by a file.
    std::string path = t.Path("occupied");
    std::filesystem::create_directory(path);
    EXPECT_FALSE(WritePlayerStatFile(path, ReferenceProfile()));
    EXPECT_TRUE(Debug::Contains("Profile not saved"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dataDir), {}), 1)
        << "no temporary file is left behind";

    Debug::Clear();
    EXPECT_FALSE(WritePlayerStatFile(t.Path("no/such/folder/version75.flags"), PlayerStat{}));
    EXPECT_TRUE(Debug::Contains("Profile not saved"));
}

}  // namespace
