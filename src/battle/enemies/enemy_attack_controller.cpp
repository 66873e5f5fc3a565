/*
 * Stops the walk, turns the enemy and raises the animator's Attack flag when the wall comes within
 * reach, and lifts the halt and the flag when it leaves. No damage is dealt there: the animation
 * calls EnemyAttack through the event registered in AnimationEvents. Each call looks the wall up
 * afresh.
 */
#include "battle/enemies/enemy_attack_controller.h"

#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/wall.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"

CONTENT_TYPE(EnemyAttackController);

namespace {

constexpr engine::Vec3 WallFacing{0, 0, -1};
constexpr float TurnSeconds = 1;

}  // namespace

void EnemyAttackController::Fields(engine::FieldList& fields) {
    AttackController::Fields(fields);
    fields.Optional("attackCooldown", attackCooldown);
    fields.Required("animator", animator);
}

void EnemyAttackController::AnimationEvents(engine::AnimationEventList& events) {
    events.Add("EnemyAttack", this, &EnemyAttackController::EnemyAttack);
}

void EnemyAttackController::OnWallEnterAttackRange() {
    DisableMovementController();
    engine::Tween::LookAt(GetTransform(), WallFacing, TurnSeconds);
    animator->SetBool("Attack", true);
}

void EnemyAttackController::OnWallExitAtackRange() {
    EnableMovementController();
    animator->SetBool("Attack", false);
}

void EnemyAttackController::EnemyAttack() {
    const engine::Ref<::Wall> target = ReachableWall();
    // A hit does nothing once the wall is out of reach or has no health left, or the enemy is
    // dead.
    if (!target || target->WallHealth() <= 0) return;
    target->TakeDamage(engine::ToInt(enemy->WeaponStats()->BaseStats().at(StatType::Damage)),
                       GetTransform().Position());
}
