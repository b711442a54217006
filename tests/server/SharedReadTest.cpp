// The generation read shared by concurrent requests: every caller gets a value read by a query
// begun after it asked, no more queries run at once than allowed, and a failure reaches the
// callers of the query that failed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/SharedRead.h"

namespace cloud {
namespace {

TEST(SharedReadTest, EveryCallerIsServedByAQueryBegunAfterItAsked) {
    constexpr int kLimit = 3, kThreads = 24, kCalls = 200;
    std::atomic<int64_t> begun{0};
    std::atomic<int> running{0}, mostAtOnce{0};
    SharedRead read(
        [&] {
            const int now = ++running;
            for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);)
                ;
            const int64_t number = ++begun;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            --running;
            return number;
        },
        kLimit);
    std::atomic<int> stale{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t)
        callers.emplace_back([&] {
            for (int i = 0; i < kCalls; ++i) {
                const int64_t before = begun;
                if (read.Get() <= before)
                    ++stale;
            }
        });
    for (auto& c : callers)
        c.join();
    EXPECT_EQ(stale, 0);
    EXPECT_LE(mostAtOnce, kLimit);
    // Shared: far fewer queries than calls.
    EXPECT_LT(begun, kThreads * kCalls);
}

TEST(SharedReadTest, AFailedQueryReachesItsCallersAndTheNextOneServesAgain) {
    std::atomic<int> calls{0};
    SharedRead read(
        [&]() -> int64_t {
            if (++calls == 1)
                throw std::runtime_error("database gone");
            return 7;
        },
        2);
    EXPECT_THROW(read.Get(), std::runtime_error);
    EXPECT_EQ(read.Get(), 7);
}

}  // namespace
}  // namespace cloud
