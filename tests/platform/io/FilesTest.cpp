#include <gtest/gtest.h>

#include <sys/stat.h>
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

// Reading with a limit: what is too large, not a file or absent gives nothing and says why,
// without waiting on a pipe in a file's place.
TEST(Files, BoundedReadsRefuseWhatTheyCannotTakeAndSayWhy) {
    TestWorld t;
    Files::WriteAtomic(t.Path("small"), "12345");
    Files::WriteAtomic(t.Path("large"), std::string(5000, 'x'));
    std::filesystem::create_directories(t.Path("folder"));
    ASSERT_EQ(::mkfifo(t.Path("pipe").c_str(), 0600), 0);
    struct Case {
        const char* file;
        const char* error;  // nullptr: read
    };
    const Case cases[] = {
        {"small", nullptr},          {"large", "is larger than 4096 bytes"},
        {"folder", "is not a file"}, {"pipe", "is not a file"},
        {"missing", "cannot open"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto text = Files::Read(t.Path(c.file), 4096, &error);
        EXPECT_EQ(text.has_value(), c.error == nullptr) << c.file;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
        }
    }
    EXPECT_EQ(Files::Read(t.Path("small"), 5, nullptr), "12345") << "the limit itself is read";
}

}  // namespace
