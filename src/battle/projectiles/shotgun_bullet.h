#pragma once

#include "battle/projectiles/projectile.h"

/// A pellet of a shotgun's fan: like a minigun round, and it also knocks the enemy it hits back along its flight.
class ShotgunBullet final : public Projectile {
public:
    void Fields(engine::FieldList& fields) override;
    void Initialize() override;

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float bulletForce = 2;  ///< Strength of the knock-back.
};
