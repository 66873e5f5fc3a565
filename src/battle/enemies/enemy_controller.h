#pragma once

#include "battle/level/battle_enums.h"
#include "battle/stats/enemy_kind.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class DamageNumbersAnimation;
class EnemyMovementController;
class EnemyStatsManager;
class Flick;
class StatusEffectsController;

namespace engine {
class Animator;
class NavMeshAgent;
class ParticleSystem;
class SphereCollider;
}  // namespace engine

namespace Pooling {
class IPoolService;
}

/// The hub of an enemy: its type and tier, its other components, damage with its hit feedback, knock-back and death.
/// Enemies are never pooled: a dead one is switched off, or stays in its death pose until the scene goes.
class EnemyController final : public engine::Component, public EnemyKind {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Takes the damage from `Health` and shows the hit: at `hitPoint`, or at `WeaponTarget` for the zero point. The
    /// enemy dies once its health is below 0; at exactly 0 it lives on.
    void TakeDamage(float damage, engine::Vec3 hitPoint);
    /// Dies, once: the death event, the death pose or particles, and the experience.
    void Kill();
    /// Pushes it back along `direction`, never downward, by `force` over its mass.
    void AddForce(engine::Vec3 direction, float force);

    ::EnemyType EnemyType() const override { return enemyType; }
    ::EnemyTier EnemyTier() const override { return enemyTier; }
    engine::Ref<EnemyStatsManager> WeaponStats() const { return enemyStats; }
    engine::Ref<::StatusEffectsController> StatusEffectsController() const { return statusEffectsController; }
    engine::Ref<::EnemyMovementController> EnemyMovementController() const { return enemyMovementController; }
    engine::Ref<engine::NavMeshAgent> Agent() const { return agent; }
    engine::Ref<engine::SphereCollider> SphereCollider() const { return enemyCollider; }
    engine::Ref<engine::Transform> WeaponTarget() const { return weaponTarget; }
    engine::Ref<engine::Animator> Animator() const { return animator; }
    bool IsDead() const { return isDead; }
    /// The knock-back velocity still to be applied, in metres per second.
    engine::Vec3 Impact() const { return impact; }

    engine::Event<engine::Ref<EnemyController>> OnEnemyDead;

private:
    void OnStart() override;
    engine::Routine ApplyForce();
    /// A dead enemy that keeps its pose stops walking, blocks no one and no longer attacks.
    void StandDead();

    ::EnemyType enemyType = ::EnemyType::Warrior;
    ::EnemyTier enemyTier = ::EnemyTier::TYPE_1;
    engine::Ref<EnemyStatsManager> enemyStats;
    engine::Ref<::StatusEffectsController> statusEffectsController;
    engine::Ref<::EnemyMovementController> enemyMovementController;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::SphereCollider> enemyCollider;  ///< The body; its radius is the spawn test's.
    engine::Ref<engine::Transform> weaponTarget;        ///< Where weapons aim, and where numbers appear.
    engine::Ref<engine::Animator> animator;
    engine::Ref<::Flick> flick;
    engine::Ref<DamageNumbersAnimation> damageNumbersPrefab;
    engine::Ref<engine::ParticleSystem> hitParticle;
    engine::Ref<engine::ParticleSystem> deathParticle;
    float mass = 80;  ///< Divides knock-back forces.
    engine::Vec3 impact{0};
    bool isPushble = true;
    int xpAmount = 5;  ///< Before the remote multiplier.
    engine::Ref<Pooling::IPoolService> poolService;
    bool isDead = false;
    engine::RoutineHandle forceRoutine;
};
