// One database read shared by the requests that wait for it: the store's generation, asked by
// each read of the tree, costs the database a few queries per round trip instead of one per
// request.
#pragma once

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
    int64_t Get() {
        std::unique_lock lock(mutex_);
        const uint64_t needed = started_ + 1;
        while (newest_ < needed) {
            if (started_ >= needed || running_ >= limit_) {
                done_.wait(lock);
                continue;
            }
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
            }
            done_.notify_all();
        }
        if (error_)
            std::rethrow_exception(error_);
        return value_;
    }

private:
    std::function<int64_t()> read_;
    const int limit_;
    std::mutex mutex_;
    std::condition_variable done_;
    uint64_t started_ = 0;  // queries begun, numbered from 1
    uint64_t newest_ = 0;   // the latest-begun query that has ended; its outcome follows
    int running_ = 0;
    int64_t value_ = 0;
    std::exception_ptr error_;
};

}  // namespace cloud
