#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

/// Questions about the colliders of the running scene.
class Physics {
public:
    /// Metres per second squared.
    static constexpr Vec3 Gravity{0, -9.81f, 0};
    /// Colliders this close count as touching, in metres.
    static constexpr float ContactOffset = 0.01f;

    /// Every collider of those layers, triggers too, that overlaps the ball, each once, as placed at this moment.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
};

}  // namespace engine
