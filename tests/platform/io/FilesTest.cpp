#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/io/Files.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

TEST(Files, AtomicWritesReplaceWholeFilesAndFailWithoutTouchingTheOld) {
    TestWorld t;
    std::string path = t.Path("profile.bin");
    ASSERT_TRUE(Files::WriteAtomic(path, "first"));
    ASSERT_TRUE(Files::WriteAtomic(path, "second"));
    EXPECT_EQ(*Files::Read(path), "second");
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic(t.Path("missing/dir/file"), "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    for (auto& e : std::filesystem::directory_iterator(t.dataDir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(Files, TemporariesOfEndedProcessesAreRemoved) {
    TestWorld t;
    // No process has id 0x7ffffff0 here; ours keeps its own.
    Files::WriteAtomic(t.Path("version75.flags.tmp2147483632-3"), "half");
    std::string mine = t.Path("prefs.txt.tmp" + std::to_string(::getpid()) + "-9");
    Files::WriteAtomic(mine, "mine");
    Files::WriteAtomic(t.Path("notes.tmp-old"), "not ours");
    EXPECT_EQ(Files::RemoveStaleTemporaries(t.dataDir), 1);
    EXPECT_FALSE(Files::Exists(t.Path("version75.flags.tmp2147483632-3")));
    EXPECT_TRUE(Files::Exists(mine));
    EXPECT_TRUE(Files::Exists(t.Path("notes.tmp-old")));
}

}  // namespace
