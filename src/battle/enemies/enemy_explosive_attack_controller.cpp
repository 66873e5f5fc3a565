/*
 * Starts a timed swelling when the wall comes within reach and, when the time is up, hits the wall
 * and kills its own enemy. The blend shape only shows the swelling; the wait in BlowUp decides the
 * moment. Leaving reach deflates the body and lets the enemy walk, while the waiting routine runs
 * on and judges by where the wall is at the end.
 */
#include "battle/enemies/enemy_explosive_attack_controller.h"

#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/wall.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "helpers/extensions/extensions.h"

CONTENT_TYPE(EnemyExplosiveAttackController);

namespace {

constexpr engine::Vec3 WallFacing{0, 0, -1};
constexpr float TurnSeconds = 1;
constexpr float Swollen = 100;

}  // namespace

void EnemyExplosiveAttackController::Fields(engine::FieldList& fields) {
    AttackController::Fields(fields);
    fields.Required("bodySkinnedMeshRenderer", bodySkinnedMeshRenderer);
    fields.Optional("blowUpDurationInSeconds", blowUpDurationInSeconds, engine::AtLeast(0));
    fields.Required("blowUpAnimationCurve", blowUpAnimationCurve);
    fields.Required("animator", animator);
}

void EnemyExplosiveAttackController::OnWallEnterAttackRange() {
    DisableMovementController();
    engine::Tween::LookAt(GetTransform(), WallFacing, TurnSeconds);
    StartRoutine(BlowUp());
}

void EnemyExplosiveAttackController::OnWallExitAtackRange() {
    EnableMovementController();
    // The swelling would otherwise go on beneath the deflating, which starts later and would lose to it.
    engine::Tweens::Kill(*bodySkinnedMeshRenderer);
    Extensions::DoBlendShape(*bodySkinnedMeshRenderer, 0.f, blowUpDurationInSeconds, blowUpAnimationCurve);
    animator->SetBool("Attack", false);
}

engine::Routine EnemyExplosiveAttackController::BlowUp() {
    animator->SetBool("Attack", true);
    Extensions::DoBlendShape(*bodySkinnedMeshRenderer, Swollen, blowUpDurationInSeconds, blowUpAnimationCurve);
    co_await engine::Seconds(blowUpDurationInSeconds);
    // Asked only after the wait, since by then the wall may be out of reach or the enemy dead; in
    // either case nothing is damaged and Kill is not called.
    const engine::Ref<::Wall> target = ReachableWall();
    if (!target || target->WallHealth() <= 0) co_return;
    target->TakeDamage(engine::ToInt(enemy->WeaponStats()->CurrentStats().at(StatType::Damage)),
                       GetTransform().Position());
    // Goes through the ordinary death, so blowing up also raises OnEnemyDead and the experience
    // event.
    enemy->Kill();
}
