#include <gtest/gtest.h>

#include "content/ReadWriteStringFile.h"
#include "platform/engine/Debug.h"
#include "support/TestWorld.h"

TEST(ReadWriteStringFile, WritingAppendsEachTextWithALineEnd) {
    TestWorld w;
    std::string folder = w.Path("sheets/out");
    ASSERT_FALSE(ReadWriteStringFile::CheckFolderExists(folder));
    ASSERT_TRUE(ReadWriteStringFile::WriteStringFile(folder, "newItem.txt", "first"));
    ASSERT_TRUE(ReadWriteStringFile::WriteStringFile(folder, "newItem.txt", "second, \"quoted\""));
    EXPECT_TRUE(ReadWriteStringFile::CheckFolderExists(folder));
    EXPECT_TRUE(ReadWriteStringFile::CheckFileExists(folder + "/newItem.txt"));
    EXPECT_FALSE(ReadWriteStringFile::CheckFileExists(folder));
    EXPECT_EQ(ReadWriteStringFile::ReadFile(folder, "newItem.txt"), "first\nsecond, \"quoted\"\n");
}

TEST(ReadWriteStringFile, AMissingFileReadsAsNothingAndIsLogged) {
    TestWorld w;
    EXPECT_FALSE(ReadWriteStringFile::ReadFile(w.dataDir, "absent.txt"));
    EXPECT_TRUE(tw::Debug::Contains("File not found absent.txt"));
    EXPECT_FALSE(ReadWriteStringFile::WriteStringFile("/proc/tarnwick", "x.txt", "y"));
}
