#pragma once

#include "battle/projectiles/path_bullet.h"
#include "engine/scene/layers.h"

namespace engine {
class ParticleSystem;
}

/// The mortar's shell: it arcs along its path, faster and faster, and at the end blows up, damaging every enemy
/// within the blast.
class RocketBullet final : public PathBullet {
public:
    void Fields(engine::FieldList& fields) override;
    void DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) override;
    void Initialize() override;

private:
    engine::Routine Blast();

    engine::Ref<engine::Transform> rocketVFX;  ///< The flying shell's look, hidden from the blast on.
    engine::Ref<engine::ParticleSystem> explodeVFX;
    engine::Ref<engine::SphereCollider> attackCollider;  ///< Its radius is the blast's; it takes no part in contacts.
    engine::LayerMask enemyLayer;                        ///< Where the blast looks for enemies.
};
