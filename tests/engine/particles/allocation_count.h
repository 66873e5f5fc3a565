#pragma once

#include <cstdint>

namespace engine {

/// How many times the program has asked for memory with `new` so far.
int64_t AllocationCount();

}  // namespace engine
