#pragma once

#include <string_view>

#include "engine/content/content_value.h"

namespace engine {

enum class PathStart {
    Beneath,  ///< The first name is beneath the origin.
    Nearest,  ///< The first name is beneath the origin or, failing that, beneath the nearest ancestor that has it.
};

/// Follows names joined by slashes, each at any depth beneath the one before; "." stays and ".." goes up.
/// A name that is missing, or stands twice at its shallowest depth, fails `reference`.
Object& FollowPath(Object& origin, std::string_view path, PathStart start, const ContentValue& reference);

}  // namespace engine
