#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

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

}  // namespace
