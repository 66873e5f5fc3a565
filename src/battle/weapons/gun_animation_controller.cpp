#include "battle/weapons/gun_animation_controller.h"

#include "battle/stats/weapon_stats_manager.h"
#include "battle/weapons/gun_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"

CONTENT_TYPE(GunAnimationController);

namespace {

/// The animation's "ShootRate" parameter is the weapon's firing interval, in seconds, times this.
constexpr float ShootRateFactor = 1.7f;

}  // namespace

void GunAnimationController::Fields(engine::FieldList& fields) {
    fields.Required("gunController", gunController);
    fields.Required("animator", animator);
}

void GunAnimationController::OnStart() {
    // Read once: later changes of the stat leave the animation's pace as it was.
    const float shootRate = gunController->WeaponStatsManager()->CurrentStats().at(StatType::ShootRate);
    animator->SetFloat("ShootRate", shootRate * ShootRateFactor);
}

void GunAnimationController::OnEnable() {
    gunController->OnGunSoot.Subscribe(this, &GunAnimationController::PlayShootAnimation);
}

void GunAnimationController::OnDisable() {
    gunController->OnGunSoot.Unsubscribe(*this);
}

void GunAnimationController::PlayShootAnimation() {
    animator->Play("Shoot");
}
