/*
 * Throws the `std::logic_error` that `Ref` raises when dereferenced without a living target.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

void ThrowDeadRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("Used a reference to {} that is empty or whose target is gone", typeName));
}

}  // namespace engine
