#pragma once

#include <span>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Pooling {
class IPoolService;
}

/// The blob that a spitting enemy lobs at the wall. This is the start of the enemies' projectile: its flight, its hit
/// on the wall and its way back to the pool; the pause and the other projectiles come with the rest of them.
class AcidBullet final : public engine::Component, public engine::ContactHandler {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Flies through the points in `speed` seconds, speeding up, facing along the path.
    void DoPath(std::span<const engine::Vec3> points, engine::PathType pathType);
    /// Readies a copy from the pool for its flight.
    void Initialize();

    float damage = 0;  ///< Set by the shooter; the wall takes it as a whole number.

private:
    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    engine::Routine End();

    float speed = 1;  ///< Seconds of flight.
    engine::Ref<engine::ParticleSystem> acidVFX;
    engine::Ref<engine::ParticleSystem> explodeVFX;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<Pooling::IPoolService> poolService;
    bool isDespawned = false;
};
