#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_animator.h"

namespace engine {

/// Carries a vector through a row of offsets from its start, evenly spaced in time, and back to the start: the swings
/// of a punch or a shake. The offsets are fixed when the tween is made, so that running it allocates nothing.
class WaveAnimator final : public TweenAnimator {
public:
    WaveAnimator(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> offsets);

    /// Swings of `punch` that shrink to nothing, those against it scaled by `elasticity`.
    static std::vector<Vec3> Punch(Vec3 punch, int swings, float elasticity);
    /// Shakes in random directions, each turned away from the opposite of the one before by up to `randomness`.
    static std::vector<Vec3> Shake(Vec3 strength, int shakes, float randomness, bool fadeOut);

    void Begin() override { start = getter(); }
    void Apply(float eased, int loop) override;

private:
    std::function<Vec3()> getter;
    std::function<void(Vec3)> setter;
    std::vector<Vec3> offsets;  ///< The first and the last are zero.
    Vec3 start{0};
};

}  // namespace engine
