// The ads SDK's own thread: it runs the reports handed to it, in order, while the main thread
// goes on with its frame; the main thread waits for them before its queue runs, so that
// reports stay in step with game time yet never run on the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw::detail {

class ReportThread {
public:
    ReportThread() = default;
    ~ReportThread();
    ReportThread(const ReportThread&) = delete;
    ReportThread& operator=(const ReportThread&) = delete;

    // Starts the reports on the SDK's thread and returns at once.
    void Hand(std::vector<std::function<void()>> reports);
    // Returns once every report handed so far has run (or, should the thread hang, after two
    // seconds with a debug line).
    void WaitDelivered();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::function<void()>> queue_;
    uint64_t handed_ = 0, delivered_ = 0;
    bool stop_ = false;
    std::thread thread_;  // started with the first delivery
};

}  // namespace tw::detail
