// One database read shared by the requests that wait for it: the store's generation, asked by
// each read of the tree, costs the database a few queries per round trip instead of one per
// request.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

namespace cloud {

class SharedRead {
public:
    // At most `inFlight` queries run at once.
    SharedRead(std::function<int64_t()> read, int inFlight)
        : read_(std::move(read)), limit_(inFlight) {}

    // A value read by a query that started after this call did, so that it reflects every
    // write committed before the call; a query started for one caller serves every caller
    // that arrived before it started. A failed query's exception reaches the callers it served.
    // The callers that arrive while the same queries run form one group and wait together; a
    // finished query wakes only the groups it served, and one caller of the group waiting for
    // a free place to start the next.
    int64_t Get() {
        std::unique_lock lock(mutex_);
        const uint64_t needed = started_ + 1;
        while (newest_ < needed) {
            if (started_ < needed && running_ < limit_) {
                Run(lock);
                continue;
            }
            WakeOf(needed).wait(lock);
        }
        if (error_)
            std::rethrow_exception(error_);
        return value_;
    }

private:
    // Runs the next query with the lock let go meanwhile, and wakes whom its end concerns.
    void Run(std::unique_lock<std::mutex>& lock) {
        ++running_;
        const uint64_t mine = ++started_;
        lock.unlock();
        int64_t value = 0;
        std::exception_ptr error;
        try {
            value = read_();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        --running_;
        if (mine > newest_) {
            newest_ = mine;
            value_ = value;
            error_ = error;
            for (uint64_t group = woken_ + 1; group <= newest_; ++group)
                WakeOf(group).notify_all();
            woken_ = newest_;
        }
        // The group that has no query yet may start one now.
        WakeOf(started_ + 1).notify_one();
    }

    // The groups are told apart by the query that serves them; those in waiting at once are
    // fewer than the slots, so that two share one only when the limit is higher.
    std::condition_variable& WakeOf(uint64_t group) { return wake_[group % wake_.size()]; }

    std::function<int64_t()> read_;
    const int limit_;
    std::mutex mutex_;
    std::array<std::condition_variable, 8> wake_;
    uint64_t started_ = 0;  // queries begun, numbered from 1
    uint64_t newest_ = 0;   // the latest-begun query that has ended; its outcome follows
    uint64_t woken_ = 0;    // the groups up to this one have been woken
    int running_ = 0;
    int64_t value_ = 0;
    std::exception_ptr error_;
};

}  // namespace cloud
