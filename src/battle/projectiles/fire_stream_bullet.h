#pragma once

#include "battle/projectiles/path_bullet.h"

namespace engine {
class ParticleSystem;
}

/// A puff of the flamethrower's stream: it swells from nothing along its short path and burns every enemy it passes,
/// once for each time the enemy enters it, then dies down.
class FireStreamBullet final : public PathBullet {
public:
    void Fields(engine::FieldList& fields) override;
    void DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) override;
    void Initialize() override;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Fade();

    engine::Ref<engine::ParticleSystem> fireVFX;
    engine::Ref<engine::SphereCollider> attackCollider;  ///< The flame's damage trigger.
};
