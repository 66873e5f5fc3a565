#pragma once

#include <span>

#include "battle/projectiles/projectile.h"
#include "engine/tween/tween.h"

namespace engine {
class ParticleSystem;
}

/// The blob that a spitting enemy lobs at the wall. It flies a path, speeding up, and splashes on the wall; a blob
/// whose path ends short of the wall goes back to its pool.
class AcidBullet final : public Projectile {
public:
    void Fields(engine::FieldList& fields) override;

    /// Flies through the points in `speed` seconds, speeding up, facing along the path.
    void DoPath(std::span<const engine::Vec3> points, engine::PathType pathType);
    void Initialize() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Where the flight, followed back, leaves the wall's box.
    engine::Vec3 WhereItCameIn(const engine::Bounds& wall) const;
    engine::Routine End();
    /// Gives the wall's contact time to show up, then goes back if there was none.
    engine::Routine Miss();

    engine::Ref<engine::ParticleSystem> acidVFX;
    engine::Ref<engine::ParticleSystem> explodeVFX;
    bool hasHit = false;  ///< The wall has been hit in this flight.
};
