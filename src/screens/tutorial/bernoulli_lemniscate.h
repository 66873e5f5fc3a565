#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Varnel::UI {

/// Points along a figure eight: the lemniscate of Bernoulli.
class BernoulliLemniscate {
public:
    BernoulliLemniscate() = delete;

    /// The parameter runs from 0 up to just below this, in radians, so the last point falls short of a full turn.
    static constexpr float maxRotateAngle = 6.21f;
    /// The step of the parameter, in radians.
    static constexpr float accuracy = 0.1f;

    /// 63 points of the figure with its foci `distanceFromFocusToCenter` units to each side of `center`, starting at
    /// its right tip, √2 times that distance to the right of the centre.
    static std::vector<engine::Vec2> GeneratePoint(engine::Vec3 center, float distanceFromFocusToCenter);
};

}  // namespace Varnel::UI
