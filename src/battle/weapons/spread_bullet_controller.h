#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class WeaponStatsManager;

namespace engine {
class ParticleSystem;
}

/// One barrel of a weapon. It keeps looking at the weapon's aim point and fans the projectiles of one volley evenly
/// about its up axis, as many as the weapon's `Multishot` stat says.
class SpreadBulletController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    engine::Ref<engine::ParticleSystem> ShootVFX() const { return shootVFX; }
    /// The fan as it was last worked out: unit vectors in world space, the first at the fan's left edge.
    const std::vector<engine::Vec3>& ShootDirections() const { return directions; }

    /// Works the fan out afresh from the current `Multishot` and the barrel's current orientation.
    void UpdateDirections();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float shootAngle = 1;        ///< Cosine of the fan's half-angle, -1 to 1: 1 is no spread, 0 a half-angle of 90°.
    float shootAngleOffset = 0;  ///< Degrees, 0 to 360, by which the whole fan turns about the barrel's up axis.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::ParticleSystem> shootVFX;
    engine::Ref<WeaponStatsManager> _weaponStats;  ///< On this object or the nearest parent that has one.
    std::vector<engine::Vec3> directions;
};
