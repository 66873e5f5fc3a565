#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARAPET_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PARAPET_SANITIZED 1
#endif

#ifndef PARAPET_SANITIZED

namespace {

std::atomic<int64_t> allocations{0};

}  // namespace

// Replaces the program's allocation functions, so that a test can tell whether some code asks for memory. The array
// and non-throwing forms call these.
void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

std::optional<int64_t> engine::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

#else

std::optional<int64_t> engine::AllocationCount() {
    return std::nullopt;
}

#endif
