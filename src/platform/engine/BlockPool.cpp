#include "platform/engine/BlockPool.h"

#include <new>

namespace tw {

BlockPool::~BlockPool() {
    for (char* c : chunks_)
        ::operator delete(c, std::align_val_t(kAlign));
}

void* BlockPool::Allocate(size_t size) {
    size = Round(size == 0 ? 1 : size);
    if (size > kMaxSmall)
        return ::operator new(size, std::align_val_t(kAlign));
    void*& head = free_[size / kAlign];
    if (head) {
        void* p = head;
        head = *static_cast<void**>(p);
        return p;
    }
    if (left_ < size) {
        cursor_ = static_cast<char*>(::operator new(kChunk, std::align_val_t(kAlign)));
        chunks_.push_back(cursor_);
        left_ = kChunk;
    }
    void* p = cursor_;
    cursor_ += size;
    left_ -= size;
    return p;
}

void BlockPool::Free(void* p, size_t size) {
    if (!p)
        return;
    size = Round(size == 0 ? 1 : size);
    if (size > kMaxSmall) {
        ::operator delete(p, std::align_val_t(kAlign));
        return;
    }
    void*& head = free_[size / kAlign];
    *static_cast<void**>(p) = head;
    head = p;
}

}  // namespace tw
