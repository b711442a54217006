// A world's main-thread queue, shared by the world and the threads that post to it: work
// posted once the world has ended is dropped.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tw {

class Mailbox {
public:
    // Queues `work` for the world's next frame; false, the work dropped, once it has ended.
    bool Post(std::function<void()> work);
    // The work queued so far, in order.
    std::vector<std::function<void()>> Take();
    // The world has ended: drops the work waiting and all that is posted from now on.
    void Close();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> work_;
    bool closed_ = false;
};

}  // namespace tw
