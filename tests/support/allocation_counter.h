#pragma once

#include <cstddef>
#include <utility>

// The test programs replace the global operator new, so that a test can tell whether some code asks for memory.

void BeginCountingAllocations();
/// The number of allocations since `BeginCountingAllocations`.
size_t EndCountingAllocations();

/// How many times the call asks for heap memory.
template <class Call>
size_t AllocationsIn(Call&& call) {
    BeginCountingAllocations();
    std::forward<Call>(call)();
    return EndCountingAllocations();
}
