#pragma once

#include "battle/projectiles/projectile.h"

/// A straight, fast round that ends at the first thing it touches, damaging it when that is an enemy.
class MinigunBullet final : public Projectile {
public:
    void Initialize() override;

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};
