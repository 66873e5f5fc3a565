#pragma once

#include "battle/projectiles/projectile.h"

namespace engine {
class ParticleSystem;
}

/// The pistol's round: it flies through everything but enemies, and after its hit it vanishes and lets its hit effect
/// play out before it goes back.
class RifleBullet final : public Projectile {
public:
    void Fields(engine::FieldList& fields) override;
    void Initialize() override;

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    engine::Routine End();

    engine::Ref<engine::ParticleSystem> bulletVFX;  ///< The flying round's look; its object is hidden after the hit.
    engine::Ref<engine::ParticleSystem> hitVFX;
};
