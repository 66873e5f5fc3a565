#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// How many times the program has asked for memory with `new` so far. None in a build with sanitizers, which keep the
/// allocation functions for themselves.
std::optional<int64_t> AllocationCount();

}  // namespace engine
