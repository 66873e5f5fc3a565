#pragma once

#include <string_view>

namespace engine {

/// A component whose named floats a clip's `Float` tracks can drive, such as a mesh's blend-shape weights.
class AnimatedFloat {
public:
    virtual ~AnimatedFloat() = default;

    virtual bool HasAnimatedFloat(std::string_view name) const = 0;
    virtual void SetAnimatedFloat(std::string_view name, float value) = 0;
};

}  // namespace engine
