#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "player/ReferenceProfile.h"
#include "player/SaveFile.h"
#include "support/TestWorld.h"

namespace {

// A process that saves over and over is killed at random moments; the file it leaves behind
// must always load as one of the records it was writing.
TEST(SaveFile, AProcessKilledWhileSavingLeavesALoadableFile) {
    TestWorld t;
    const std::string path = PlayerStatFilePath();
    const PlayerStat big = ReferenceProfile();
    PlayerStat small = big;
    small.prevProfile.clear();
    small.playerName = "small";
    ASSERT_TRUE(WritePlayerStatFile(path, small));

    std::mt19937 rng(99);
    for (int round = 0; round < 50; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i)
                WritePlayerStatFile(path, i % 2 ? big : small);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        auto loaded = ReadPlayerStatFile(path);
        ASSERT_TRUE(loaded) << "round " << round;
        EXPECT_TRUE(*loaded == big || *loaded == small) << "round " << round;
    }
}

}  // namespace
