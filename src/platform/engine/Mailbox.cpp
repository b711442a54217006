#include "platform/engine/Mailbox.h"

#include <utility>

namespace tw {

bool Mailbox::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (!closed_) {
            work_.push_back(std::move(work));
            return true;
        }
    }
    return false;  // `work` goes here, outside the lock: what it holds may post again
}

std::vector<std::function<void()>> Mailbox::Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(work_, {});
}

void Mailbox::Close() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(work_);
}

}  // namespace tw
