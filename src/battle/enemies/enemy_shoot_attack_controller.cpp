/*
 * Drives a ranged enemy's attack through animation events. When the wall comes into range,
 * movement stops and the animator's `Attack` flag goes up; from then on the clip calls
 * `LookAtWall` and `Shoot` by the names registered here. Each shot takes a blob from the pool and
 * reads its damage from the enemy's present stats.
 */
#include "battle/enemies/enemy_shoot_attack_controller.h"

#include <array>

#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/enemy_target_point_generator.h"
#include "battle/projectiles/acid_bullet.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/tween/tween.h"
#include "helpers/pooling/i_pool_service.h"

CONTENT_TYPE(EnemyShootAttackController);

namespace {

constexpr float TurnSeconds = 1;

}  // namespace

void EnemyShootAttackController::Fields(engine::FieldList& fields) {
    AttackController::Fields(fields);
    fields.Required("bulletPrefab", bulletPrefab);
    fields.Required("firePoint", firePoint);
    fields.Required("rootTransform", rootTransform);
    fields.Optional("offset", offset);
    fields.Required("animator", animator);
}

void EnemyShootAttackController::Inject(engine::Container& container) {
    enemyTargetPointGenerator = container.Resolve<EnemyTargetPointGenerator>();
    poolService = container.Resolve<Pooling::IPoolService>();
}

void EnemyShootAttackController::AnimationEvents(engine::AnimationEventList& events) {
    // The strings must match the event names in the animation clip.
    events.Add("LookAtWall", this, &EnemyShootAttackController::LookAtWall);
    events.Add("Shoot", this, &EnemyShootAttackController::Shoot);
}

void EnemyShootAttackController::OnWallEnterAttackRange() {
    DisableMovementController();
    animator->SetBool("Attack", true);
}

void EnemyShootAttackController::LookAtWall() {
    engine::Tween::LookAt(*rootTransform, engine::Vec3(0), TurnSeconds);
}

void EnemyShootAttackController::Shoot() {
    // The clip can still reach this event after the enemy has died.
    if (enemy->IsDead()) return;
    const engine::Ref<AcidBullet> bullet = poolService->Spawn(bulletPrefab, firePoint->Position(), engine::NoRotation);
    if (!bullet) return;
    // Pooled blobs are reused, so the damage is written for each shot.
    bullet->damage = enemy->WeaponStats()->CurrentStats().at(StatType::Damage);
    const std::vector<engine::Vec3>& slots = enemyTargetPointGenerator->TargetPoints();
    const engine::Vec3 middle = slots[slots.size() / 2];
    // With the enemy at (0, 0, 10), the slot at (1, 0, 0) and an offset of (0, 3, 0), the blob
    // passes (0.5, 3, 5) and ends on the slot.
    const std::array<engine::Vec3, 2> arc{(GetTransform().Position() + middle) / 2.f + offset, middle};
    bullet->DoPath(arc, engine::PathType::CatmullRom);
    bullet->Initialize();
}
