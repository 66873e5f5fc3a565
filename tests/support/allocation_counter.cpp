#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
// GCC sees an inlined `delete` of a `new` from here reach `free`, which is what these operators are for.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<size_t> allocations{0};

}  // namespace

// The array and non-throwing forms of the standard library end up in these.
void* operator new(size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Kept out of line, so that the compiler does not pair a free with an allocation it cannot see.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void BeginCountingAllocations() {
    allocations = 0;
    counting = true;
}

size_t EndCountingAllocations() {
    counting = false;
    return allocations;
}
