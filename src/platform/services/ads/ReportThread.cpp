#include "platform/services/ads/ReportThread.h"

#include <chrono>

#include "platform/engine/Debug.h"

namespace tw::detail {

ReportThread::~ReportThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void ReportThread::Hand(std::vector<std::function<void()>> reports) {
    if (reports.empty())
        return;
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
        handed_ += reports.size();
        for (auto& r : reports)
            queue_.push_back(std::move(r));
    }
    wake_.notify_one();
}

void ReportThread::WaitDelivered() {
    std::unique_lock lock(mutex_);
    const uint64_t target = handed_;
    if (!done_.wait_for(lock, std::chrono::seconds(2), [&] { return delivered_ >= target; }))
        Debug::LogWarning("Ad reports are late: the SDK thread did not answer in 2 s");
}

void ReportThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        auto batch = std::move(queue_);
        queue_.clear();
        lock.unlock();
        for (auto& report : batch)
            report();
        lock.lock();
        delivered_ += batch.size();
        done_.notify_all();
    }
}

}  // namespace tw::detail
