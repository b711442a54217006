#include "support/AllocationMeter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> g_meters{0};
std::atomic<size_t> g_bytes{0};

void* Allocate(std::size_t n, std::size_t alignment = 0) {
    if (g_meters.load(std::memory_order_relaxed) > 0)
        g_bytes.fetch_add(n, std::memory_order_relaxed);
    if (n == 0)
        n = 1;
    if (alignment > alignof(std::max_align_t))
        return std::aligned_alloc(alignment, (n + alignment - 1) / alignment * alignment);
    return std::malloc(n);
}

void* AllocateOrThrow(std::size_t n, std::size_t alignment = 0) {
    void* p = Allocate(n, alignment);
    if (!p)
        throw std::bad_alloc();
    return p;
}

}  // namespace

AllocationMeter::AllocationMeter() {
    g_bytes = 0;
    ++g_meters;
}

AllocationMeter::~AllocationMeter() {
    --g_meters;
}

size_t AllocationMeter::Bytes() const {
    return g_bytes.load();
}

void* operator new(std::size_t n) {
    return AllocateOrThrow(n);
}
void* operator new[](std::size_t n) {
    return AllocateOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return AllocateOrThrow(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return AllocateOrThrow(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
