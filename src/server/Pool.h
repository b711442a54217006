// A small pool of database connections shared by the server's threads.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace cloud {

// Opens connections on demand up to a limit and keeps returned ones for reuse. A Lease holds a
// reference to its pool, so the pool must outlive its leases.
template <class Connection>
class Pool {
public:
    // The limit must be at least 1; with 0 Acquire would wait forever.
    Pool(size_t limit, std::function<std::unique_ptr<Connection>()> open)
        : limit_(limit), open_(std::move(open)) {}

    // A connection, returned to the pool when the lease ends; a connection that failed
    // (`Discard`) is closed instead.
    class Lease {
    public:
        Lease(Pool& pool, std::unique_ptr<Connection> c) : pool_(pool), c_(std::move(c)) {}
        ~Lease() { pool_.Return(std::move(c_), discard_); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection& operator*() { return *c_; }
        Connection* operator->() { return c_.get(); }
        void Discard() { discard_ = true; }

    private:
        Pool& pool_;
        std::unique_ptr<Connection> c_;
        bool discard_ = false;
    };

    std::unique_ptr<Lease> Acquire() {
        std::unique_lock lock(mutex_);
        // open_count_ covers leased and idle connections alike, so with a limit of 4 and 4 leased
        // the caller waits until one is returned or discarded.
        ready_.wait(lock, [&] { return !idle_.empty() || open_count_ < limit_; });
        if (!idle_.empty()) {
            auto c = std::move(idle_.back());
            idle_.pop_back();
            return std::make_unique<Lease>(*this, std::move(c));
        }
        // The place is taken before the lock is released, so threads opening at the same time
        // cannot pass the limit together. Connecting can be slow and must not block the others.
        ++open_count_;
        lock.unlock();
        try {
            return std::make_unique<Lease>(*this, open_());
        } catch (...) {
            // Gives the reserved place back and wakes a waiter; otherwise each failed opening
            // would shrink the pool for good.
            Return(nullptr, true);
            throw;
        }
    }

private:
    void Return(std::unique_ptr<Connection> c, bool discard) {
        {
            std::lock_guard lock(mutex_);
            if (discard || !c)
                --open_count_;
            else
                idle_.push_back(std::move(c));
        }
        ready_.notify_one();
    }

    size_t limit_;
    std::function<std::unique_ptr<Connection>()> open_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::unique_ptr<Connection>> idle_;
    size_t open_count_ = 0;
};

}  // namespace cloud
