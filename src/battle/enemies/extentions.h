#pragma once

#include <string_view>

namespace engine {
class Animator;
}

/// Questions about the animation of an enemy.
class Extentions {
public:
    /// Whether the controller has a parameter of exactly that name.
    static bool HasParameter(std::string_view paramName, const engine::Animator& animator);
};
