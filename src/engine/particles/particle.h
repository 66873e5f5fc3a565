#pragma once

#include "engine/core/math.h"

namespace engine {

/// One live particle as it is drawn: a square that faces the camera.
struct Particle {
    Vec3 position{0};    ///< World space.
    float size = 0;      ///< Width in metres.
    float rotation = 0;  ///< Degrees about the line of sight.
    Color color;
};

}  // namespace engine
