#pragma once

#include "battle/enemies/attack_controller.h"
#include "engine/animation/animation_events.h"

class AcidBullet;
class EnemyTargetPointGenerator;

namespace engine {
class Animator;
}

namespace Pooling {
class IPoolService;
}

/// The acid spitter: it stops at range and, from its attack animation, lobs acid at the middle slot of the wall.
/// Once stopped it keeps spitting, also when the wall leaves its reach.
class EnemyShootAttackController final : public AttackController, public engine::AnimationEventReceiver {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;
    void AnimationEvents(engine::AnimationEventList& events) override;

    void OnWallEnterAttackRange() override;
    /// Turns the model to the middle of the wall at the origin.
    void LookAtWall();
    /// Lobs one blob of the enemy's current damage in an arc.
    void Shoot();

private:
    engine::Ref<AcidBullet> bulletPrefab;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::Transform> rootTransform;  ///< What turns toward the wall.
    engine::Vec3 offset{0};                        ///< Lifts the arc's middle point.
    engine::Ref<engine::Animator> animator;
    engine::Ref<EnemyTargetPointGenerator> enemyTargetPointGenerator;
    engine::Ref<Pooling::IPoolService> poolService;
};
