/*
 * Takes damage, shows it, and turns the loss of health into one death with its event, visuals and
 * experience. TakeDamage leads to Kill, which either leaves a posed body through StandDead or
 * replaces the enemy with pooled particles; the bomber's attack calls Kill directly. The attack
 * controllers consult isDead before they act. Knock-back runs apart from this: AddForce adds to a
 * shared velocity, which a single ApplyForce routine applies and damps frame by frame.
 */
#include "battle/enemies/enemy_controller.h"

#include "battle/effects/status_effects_controller.h"
#include "battle/enemies/attack_controller.h"
#include "battle/enemies/damage_numbers_animation.h"
#include "battle/enemies/enemy_movement_controller.h"
#include "battle/enemies/extentions.h"
#include "battle/enemies/flick.h"
#include "battle/level/ui_provider.h"
#include "battle/stats/corvask_config_helper.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/container.h"
#include "helpers/pooling/i_pool_service.h"

CONTENT_TYPE(EnemyController);

namespace {

constexpr float FeedbackSeconds = 2;  ///< How long damage numbers and death particles stay out of their pools.
constexpr float SmallestImpact = 0.2f;
constexpr float ImpactDamping = 7;  ///< Per second.

}  // namespace

void EnemyController::Fields(engine::FieldList& fields) {
    fields.Optional("enemyType", enemyType);
    fields.Optional("enemyTier", enemyTier);
    fields.Required("enemyStats", enemyStats);
    fields.Required("statusEffectsController", statusEffectsController);
    fields.Required("enemyMovementController", enemyMovementController);
    fields.Required("agent", agent);
    fields.Required("enemyCollider", enemyCollider);
    fields.Required("weaponTarget", weaponTarget);
    fields.Required("animator", animator);
    fields.Required("flick", flick);
    fields.Required("damageNumbersPrefab", damageNumbersPrefab);
    fields.Required("hitParticle", hitParticle);
    fields.Required("deathParticle", deathParticle);
    fields.Optional("mass", mass, engine::AtLeast(0.001f));
    fields.Optional("impact", impact);
    fields.Optional("isPushble", isPushble);
    fields.Optional("xpAmount", xpAmount);
}

void EnemyController::Inject(engine::Container& container) {
    poolService = container.Resolve<Pooling::IPoolService>();
}

void EnemyController::OnStart() {
    isDead = false;
    agent->SetSpeed(enemyStats->CurrentStats().at(StatType::Speed));
}

void EnemyController::TakeDamage(float damage, engine::Vec3 hitPoint) {
    float& health = enemyStats->CurrentStats().at(StatType::Health);
    health -= damage;
    // The comparison is approximate, so a real hit very close to the world's origin is also shown
    // at the weapon target.
    const engine::Vec3 shownAt = engine::NearlyEqual(hitPoint, engine::Vec3(0)) ? weaponTarget->Position() : hitPoint;
    hitParticle->GetTransform().SetPosition(shownAt);
    hitParticle->Play();
    flick->PlayFlick();
    const engine::Ref<DamageNumbersAnimation> number = poolService->SpawnAndDespawnInTime(
        damageNumbersPrefab, FeedbackSeconds, weaponTarget->Position(), engine::NoRotation);
    if (number) number->StartAnimation(damage);
    // Checked last, so the killing blow still gets its particles, flick and number.
    if (health < 0) Kill();
}

void EnemyController::Kill() {
    if (isDead) return;
    // Set before the event, so a listener sees IsDead as true and a Kill from within it returns at
    // once.
    isDead = true;
    OnEnemyDead.Raise(*this);
    if (Extentions::HasParameter("Death", *animator)) {
        animator->SetBool("Death", true);
        StandDead();
    } else {
        (void)poolService->SpawnAndDespawnInTime(deathParticle, FeedbackSeconds, GetTransform().Position(),
                                                 engine::NoRotation);
        GetObject().SetActive(false);
    }
    const CorvaskConfigHelper::EnemyData row =
        CorvaskConfigHelper::GetEnemyMultiplierData(enemyType, enemyTier).value_or(CorvaskConfigHelper::EnemyData{});
    if (UIProvider::OnEnemyDied().HasSubscribers()) {
        const float experience = row.XpMultiplier * static_cast<float>(xpAmount);
        // An xpAmount of 5 with a multiplier of 1.25 gives 6.25 and raises 6.
        UIProvider::OnEnemyDied().Raise(engine::RoundToInt(experience));
    }
}

void EnemyController::StandDead() {
    enemyMovementController->StopAllRoutines();
    enemyMovementController->SetEnabled(false);
    agent->SetStopped(true);
    agent->SetEnabled(false);
    enemyCollider->SetEnabled(false);
    if (const engine::Ref<AttackController> attack = GetComponent<AttackController>()) attack->StopAttacking();
}

void EnemyController::AddForce(engine::Vec3 direction, float force) {
    if (!isPushble || !GetObject().IsActive()) return;
    engine::Vec3 push = engine::Normalized(direction);
    // Mirrors a downward push upward: (0, -0.6, 0.8) becomes (0, 0.6, 0.8).
    push.y = std::abs(push.y);
    push = engine::Normalized(push);
    // Adds to what is left of earlier pushes: a force of 160 on a mass of 80 adds 2 m/s.
    impact += push * force / mass;
    // The old routine must end first, or two would move the agent and damp the same impact in one
    // frame.
    forceRoutine.Stop();
    forceRoutine = StartRoutine(ApplyForce());
}

engine::Routine EnemyController::ApplyForce() {
    while (glm::length(impact) > SmallestImpact) {
        const float frame = engine::Clock::Delta();
        // Off the nav mesh the push moves nothing but still fades.
        if (agent->IsOnNavMesh()) agent->Move(impact * frame);
        // Removes a share of the push, 0.14 of it in a 0.02 s frame. The clamp keeps a frame
        // longer than 1/7 s from overshooting zero and reversing the push.
        impact = engine::Lerp(impact, engine::Vec3(0), std::min(1.f, std::max(0.f, frame * ImpactDamping)));
        co_await engine::NextFrame();
    }
}
