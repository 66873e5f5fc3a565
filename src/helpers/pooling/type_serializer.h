#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/content_types.h"

namespace Pooling {

/// Turns a registered class into the name that content stores for it, and back.
class TypeSerializer {
public:
    TypeSerializer() = delete;

    /// Empty for a class that is not registered.
    static std::string Serialize(const std::type_info& type);
    /// Null when no class is registered under that name.
    static const engine::ContentType* Deserialize(std::string_view name);
};

}  // namespace Pooling
