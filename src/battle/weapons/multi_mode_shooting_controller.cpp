/*
 * Fires straight volleys: for each muzzle the spread controller reports, it takes one pooled
 * projectile per direction, sets it up and launches it. Shoot is called by the base class's fire
 * routine, which OnStart launches and which handles pauses, targets and reloading.
 */
#include "battle/weapons/multi_mode_shooting_controller.h"

#include "battle/projectiles/projectile.h"
#include "battle/stats/weapon_stats_manager.h"
#include "battle/weapons/spread_controller.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/container.h"
#include "helpers/pooling/i_pool_service.h"

CONTENT_TYPE(MultiModeShootingController);

void MultiModeShootingController::Fields(engine::FieldList& fields) {
    GunController::Fields(fields);
    fields.Required("spreadController", spreadController);
}

void MultiModeShootingController::Inject(engine::Container& container) {
    GunController::Inject(container);
    poolService = container.Resolve<Pooling::IPoolService>();
}

void MultiModeShootingController::OnStart() {
    // Repeats what the base OnStart does, since this override does not call it.
    isCanShoot = IsCanSootOnStart;
    SetDefaultStats();
    StartRoutine(ShootWithDelay(nullptr));
}

void MultiModeShootingController::Shoot() {
    OnGunSoot.Raise();
    for (const SpreadController::DirectionsInfo& info : spreadController->GetAllDirections()) {
        for (const engine::Vec3 direction : info.ShootDirections) {
            const engine::Ref<Projectile> bullet =
                poolService->Spawn(bulletPrefab, info.ShootPoint, engine::NoRotation);
            // A missing projectile is left out; the rest of the volley, the effect and the ammo
            // count go on.
            if (!bullet) continue;
            bullet->ResetRigidbody();
            bullet->SetFlyDirection(direction);
            // Read for each projectile, so a changed stat counts from the next shot.
            bullet->damage = weaponStatsManager->CurrentStats().at(StatType::Damage);
            bullet->Initialize();
        }
        if (info.ShootVFX) info.ShootVFX->Play();
    }
    // A volley costs one round of the magazine however many projectiles it holds.
    --ammo;
}
