/*
 * Holds what the projectile kinds share: launching, hitting, pausing and going back to the pool.
 * `Launch` and `OnPauseStart` both put a held velocity into `velocity` and mark it with
 * `holdingVelocity`, and `OnPauseEnd` gives it back. `isDespawned` closes a flight and is not
 * cleared here, so a kind that is reused has to clear it in its `Initialize`.
 */
#include "battle/projectiles/projectile.h"

#include "battle/effects/effect.h"
#include "battle/effects/status_effects_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/pause/pause_controller.h"
#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/container.h"
#include "engine/tween/tween.h"
#include "helpers/pooling/i_pool_service.h"

namespace {

/// Metres from the wall beyond which a shot can hit nothing more.
constexpr float ArenaReach = 200;

}  // namespace

void Projectile::Fields(engine::FieldList& fields) {
    fields.Optional("speed", speed, engine::AtLeast(0));
    fields.Optional("effects", effects);
}

void Projectile::Inject(engine::Container& container) {
    poolService = container.Resolve<Pooling::IPoolService>();
    pauseController = container.Resolve<::PauseController>();
}

void Projectile::OnStart() {
    bulletRigidbody = GetComponent<engine::RigidBody>();
    bulletColider = GetComponent<engine::SphereCollider>();
}

void Projectile::OnEnable() {
    pauseController->OnPauseStart.Subscribe(this, &Projectile::OnPauseStart);
    pauseController->OnPauseEnd.Subscribe(this, &Projectile::OnPauseEnd);
}

void Projectile::OnDisable() {
    if (!pauseController) return;
    pauseController->OnPauseStart.Unsubscribe(*this);
    pauseController->OnPauseEnd.Unsubscribe(*this);
    // A copy that goes back during a pause must not take the mark into its next flight:
    // `OnPauseStart` would then return early and leave the new flight moving.
    holdingVelocity = false;
}

void Projectile::OnUpdate() {
    const engine::Vec3 position = GetTransform().Position();
    // Squared lengths are compared, which needs no square root: the limit is 40000, so a shot at
    // (150, 0, 150), with 45000, has left.
    if (!isDespawned && glm::dot(position, position) > ArenaReach * ArenaReach) OnLeftArena();
}

void Projectile::ResetRigidbody() {
    if (!bulletRigidbody) return;
    bulletRigidbody->SetVelocity(engine::Vec3(0));
    bulletRigidbody->SetAngularVelocity(engine::Vec3(0));
    GetTransform().SetRotation(engine::NoRotation);
}

void Projectile::SetFlyDirection(engine::Vec3 direction) {
    flyDirection = engine::Normalized(direction);
}

void Projectile::SetParent(engine::Ref<engine::Transform> parent) {
    GetTransform().SetParent(parent, engine::KeepPose::World);
}

void Projectile::Despawn() {
    if (isDespawned) return;
    // Set before the pool is called, so an ending reached during that call returns at once.
    isDespawned = true;
    poolService->Despawn(engine::Ref<Projectile>(*this));
}

void Projectile::Hit(EnemyController& enemy, engine::Vec3 point) const {
    enemy.TakeDamage(damage, point);
    ApplyEffects(enemy);
}

void Projectile::ApplyEffects(EnemyController& enemy) const {
    for (const engine::Ref<Effect>& effect : effects) enemy.StatusEffectsController()->ApplyEffect(effect);
}

void Projectile::FaceFlyDirection() {
    // A zero vector gives no heading to build a rotation from.
    if (flyDirection == engine::Vec3(0)) return;
    GetTransform().SetRotation(engine::LookRotation(flyDirection));
}

void Projectile::Launch() {
    if (!bulletRigidbody) return;
    const engine::Vec3 launch = speed * flyDirection;
    // A shot fired while the battle is paused waits in the air, with its velocity set aside for the resume.
    if (pauseController->IsPause()) {
        velocity = launch;
        holdingVelocity = true;
        bulletRigidbody->SetVelocity(engine::Vec3(0));
        return;
    }
    bulletRigidbody->SetVelocity(launch);
}

void Projectile::Halt() {
    // `holdingVelocity` may stay set here: the resume then restores zero, and the body remains
    // still.
    velocity = engine::Vec3(0);
    if (bulletRigidbody) bulletRigidbody->SetVelocity(engine::Vec3(0));
}

void Projectile::HoldWhilePaused(const engine::Tween& tween) const {
    // `SetPause` stops the tweens at the moment of the pause, so one made later has to be stopped
    // by itself.
    if (pauseController->IsPause()) tween.Pause();
}

void Projectile::OnPauseStart() {
    if (!GetObject().IsActive() || !bulletRigidbody) return;
    // The pause is raised again without a resume in between; the body is still by then, and keeping the first
    // velocity is what lets the resume restore it.
    if (holdingVelocity) return;
    velocity = bulletRigidbody->Velocity();
    holdingVelocity = true;
    bulletRigidbody->SetVelocity(engine::Vec3(0));
}

void Projectile::OnPauseEnd() {
    // A resume can be raised with no pause before it. Without the check of `holdingVelocity`, a
    // stale `velocity` would replace the one the body is flying with.
    if (!GetObject().IsActive() || !bulletRigidbody || !holdingVelocity) return;
    bulletRigidbody->SetVelocity(velocity);
    holdingVelocity = false;
}
