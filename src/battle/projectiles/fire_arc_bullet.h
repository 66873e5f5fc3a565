#pragma once

#include <vector>

#include "battle/projectiles/projectile.h"

class EnemyController;

namespace engine {
class ParticleSystem;
}

/// A lob of burning fuel: it flies growing, sets alight the enemies it passes through, and once it reaches the
/// ground it lies there burning every enemy inside it at a steady rate, then goes out. Each lob is a new object,
/// destroyed when it goes out, not reused.
class FireArcBullet final : public Projectile {
public:
    void Fields(engine::FieldList& fields) override;
    /// Nothing: the lob sets itself up once, before its first frame.
    void Initialize() override {}

    const std::vector<engine::Ref<EnemyController>>& Enemies() const { return enemies; }

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnLeftArena() override;
    engine::Routine Burn();
    engine::Routine BurnOnGround();

    float tickRate = 0.5f;                   ///< Seconds between two burns.
    float groundFlameDurationInSeconds = 3;  ///< Seconds it burns on the ground before it goes out.
    std::vector<engine::Ref<engine::ParticleSystem>> flames;
    std::vector<engine::Ref<EnemyController>> enemies;  ///< Inside the flame, once for each entry.
};
