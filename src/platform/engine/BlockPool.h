// Keeps small engine objects (components) close together in memory, in creation order, so that
// a frame's walk over them stays in cache.
#pragma once

#include <cstddef>
#include <vector>

namespace tw {

class BlockPool {
public:
    static constexpr size_t kAlign = 16;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    void* Allocate(size_t size);
    void Free(void* p, size_t size);

private:
    static constexpr size_t kMaxSmall = 1024;
    static constexpr size_t kChunk = 64 * 1024;
    static size_t Round(size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

    void* free_[kMaxSmall / kAlign + 1] = {};
    std::vector<char*> chunks_;
    char* cursor_ = nullptr;
    size_t left_ = 0;
};

}  // namespace tw
