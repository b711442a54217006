#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/ProfileWorld.h"
#include "player/ReferenceProfile.h"
#include "player/SaveFile.h"
#include "support/TestWorld.h"

extern char** environ;

namespace {

// Runs the interop program (interop/Interop.cs) in the Mono runtime; its exit code, or -1.
int RunReference(const std::string& command, const std::string& file) {
    std::vector<std::string> args = {TARNWICK_MONO, TARNWICK_INTEROP_EXE, command, file};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(SaveInterop, TheReferenceFormatterReadsOurFile) {
    TestWorld t;
    std::string path = t.Path("ours.flags");
    ASSERT_TRUE(WritePlayerStatFile(path, ReferenceProfile()));
    EXPECT_EQ(RunReference("check", path), 0) << "its differences are on standard error";
}

TEST(SaveInterop, WeReadWhatTheReferenceFormatterWrites) {
    TestWorld t;
    std::string path = t.Path("theirs.flags");
    ASSERT_EQ(RunReference("write", path), 0);
    auto read = ReadPlayerStatFile(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == ReferenceProfile());
}

// A record of another writer with nulls for empty texts and lists and an empty picture array,
// read and written back unchanged, is the same record for the reference reader.
TEST(SaveInterop, ARecordReadAndWrittenBackIsTheSameForTheReferenceReader) {
    TestWorld t;
    std::string theirs = t.Path("theirs.flags"), ours = t.Path("ours.flags");
    ASSERT_EQ(RunReference("write-sparse", theirs), 0);
    auto read = ReadPlayerStatFile(theirs);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playerName, "");
    EXPECT_TRUE(read->prevProfile.empty());
    ASSERT_TRUE(WritePlayerStatFile(ours, *read));
    EXPECT_EQ(RunReference("check-sparse", ours), 0) << "its differences are on standard error";

    // A value set since is written in the usual form.
    read->genName = "Player00042";
    read->prevProfile = {1, 2};
    ASSERT_TRUE(WritePlayerStatFile(ours, *read));
    EXPECT_NE(RunReference("check-sparse", ours), 0);
}

// Through the game's own loading and saving, the values it leaves alone keep their form.
TEST(SaveInterop, TheGamesOwnSaveKeepsTheFormOfValuesItLeavesAlone) {
    std::string sparse;
    {
        TestWorld t;
        ASSERT_EQ(RunReference("write-sparse", t.Path("theirs.flags")), 0);
        sparse = *tw::Files::Read(t.Path("theirs.flags"));
    }
    ProfileWorld w({sparse, std::nullopt});
    w.Launch();
    w.wallet->SaveGame();
    auto saved = w.Stored();
    ASSERT_TRUE(saved);
    for (const char* path : {"genName", "levelOptions/0/name", "mysteryBoxDataList/3/startTime",
                             "picture_uploaded", "prevProfile"})
        EXPECT_TRUE(std::binary_search(saved->otherFormEmpties.begin(),
                                       saved->otherFormEmpties.end(), std::string(path)))
            << path;
}

}  // namespace
