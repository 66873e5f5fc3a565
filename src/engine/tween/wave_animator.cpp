/*
 * Makes punches and shakes as a row of offsets that starts and ends at zero. `Punch` or `Shake`
 * fills the row when the tween is made, `Wave` ties it to a transform's scale or position, and
 * `Apply` walks along it, adding the blended offset to the start that `Begin` read. A finished
 * wave therefore leaves the transform where it began.
 */
#include "engine/tween/wave_animator.h"

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

Vec3 RandomDirection() {
    const Vec3 direction = Normalized(CosmeticRandom().InsideUnitSphere());
    // A zero direction would turn the shake's offset into nothing, so `Up` stands in for it.
    return direction == Vec3(0) ? Up : direction;
}

/// The opposite of `direction`, turned by up to `randomness` degrees about a random axis across it.
Vec3 NextShakeDirection(Vec3 direction, float randomness) {
    // The cross product lies at right angles to `direction`, so the turn tilts it by the full
    // angle. It is zero when the random vector is parallel; the next line then crosses with `Up`,
    // or with `Right` when `direction` is itself nearly vertical.
    Vec3 axis = Normalized(glm::cross(direction, RandomDirection()));
    if (axis == Vec3(0)) axis = Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? Up : Right));
    const float degrees = CosmeticRandom().Range(-randomness, randomness);
    return AngleAxis(degrees, axis) * -direction;
}

/// So many swings a second, and at least two.
int SwingCount(int vibrato, float duration) {
    // A vibrato of 10 over half a second gives 5 swings; 1 over one second is raised to 2.
    return std::max(ToInt(static_cast<float>(vibrato) * duration), 2);
}

enum class Swung { Scale, Position };

// The accessors hold a plain pointer and must not run once the transform is gone, which is why the
// transform is also the tween's owner.
Tween Wave(Transform& transform, Swung swung, std::vector<Vec3> offsets, float duration) {
    Transform* target = &transform;
    const bool scale = swung == Swung::Scale;
    auto animator = std::make_unique<WaveAnimator>(
        [target, scale] { return scale ? target->LocalScale() : target->LocalPosition(); },
        [target, scale](Vec3 value) { scale ? target->SetLocalScale(value) : target->SetLocalPosition(value); },
        std::move(offsets));
    return Tween::Create(transform, duration, std::move(animator));
}

}  // namespace

WaveAnimator::WaveAnimator(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> offsets)
    : getter(std::move(getter)), setter(std::move(setter)), offsets(std::move(offsets)) {}

std::vector<Vec3> WaveAnimator::Punch(Vec3 punch, int swings, float elasticity) {
    std::vector<Vec3> offsets{Vec3(0)};
    for (int swing = 0; swing < swings; ++swing) {
        // Four swings with elasticity 0.5 have shares 1, 0.75, 0.5 and 0.25, which gives 0, 1,
        // -0.375, 0.5, -0.125 and 0 times `punch`.
        const float share = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        offsets.push_back(punch * share * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    offsets.emplace_back(0);
    return offsets;
}

std::vector<Vec3> WaveAnimator::Shake(Vec3 strength, int shakes, float randomness, bool fadeOut) {
    std::vector<Vec3> offsets{Vec3(0)};
    Vec3 direction = RandomDirection();
    for (int shake = 0; shake < shakes; ++shake) {
        const float share = fadeOut ? 1 - static_cast<float>(shake) / static_cast<float>(shakes) : 1;
        // The product is taken per axis, so a zero in `strength` keeps that axis still.
        offsets.push_back(direction * strength * share);
        direction = NextShakeDirection(direction, randomness);
    }
    offsets.emplace_back(0);
    return offsets;
}

void WaveAnimator::Apply(float eased, int) {
    // Eases may overshoot 0..1, and the clamp keeps the index inside the row. With six offsets,
    // 0.5 gives 2.5: halfway between the third and the fourth. At 1 the position is 5, and the
    // limit on `index` holds it at 4, so that `index + 1` still exists and the blend lands on the
    // last zero.
    const float at = Clamp01(eased) * static_cast<float>(offsets.size() - 1);
    const size_t index = std::min(static_cast<size_t>(at), offsets.size() - 2);
    setter(start + Lerp(offsets[index], offsets[index + 1], at - static_cast<float>(index)));
}

Tween Tween::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Wave(transform, Swung::Scale, WaveAnimator::Punch(punch, SwingCount(vibrato, duration), elasticity),
                duration);
}

Tween Tween::PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Wave(transform, Swung::Position, WaveAnimator::Punch(punch, SwingCount(vibrato, duration), elasticity),
                duration);
}

Tween Tween::ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    return Wave(transform, Swung::Scale,
                WaveAnimator::Shake(strength, SwingCount(vibrato, duration), randomness, fadeOut), duration);
}

Tween Tween::ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    return Wave(transform, Swung::Position,
                WaveAnimator::Shake(strength, SwingCount(vibrato, duration), randomness, fadeOut), duration);
}

}  // namespace engine
