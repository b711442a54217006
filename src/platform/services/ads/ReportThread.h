// The ads SDK's own thread: it runs the reports of a frame, in order, while the main thread
// waits for it, so that reports stay in step with game time yet never run on the main thread.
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

    // Runs the reports on the SDK's thread and returns when they have run (or, should the
    // thread hang, after two seconds with a debug line).
    void Deliver(std::vector<std::function<void()>> reports);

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
