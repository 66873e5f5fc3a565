/*
 * Fires volleys of pooled projectiles along a path through two way-points. The base class's fire
 * routine, started here, decides when to call Shoot and reloads once the magazine count reaches
 * zero; the spread controller supplies the muzzles and directions.
 */
#include "battle/weapons/mortar_shooting_controller.h"

#include <array>
#include <stdexcept>

#include "battle/projectiles/path_bullet.h"
#include "battle/stats/weapon_stats_manager.h"
#include "battle/weapons/spread_controller.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/container.h"
#include "helpers/pooling/i_pool_service.h"

CONTENT_TYPE(MortarShootingController);

void MortarShootingController::Fields(engine::FieldList& fields) {
    GunController::Fields(fields);
    fields.Required("spreadController", spreadController);
    fields.Required("points", points);
}

void MortarShootingController::Inject(engine::Container& container) {
    GunController::Inject(container);
    poolService = container.Resolve<Pooling::IPoolService>();
}

void MortarShootingController::OnValidate() {
    // Shoot casts the template without a check and reads the first two points by index, so both
    // conditions are settled here.
    if (!dynamic_cast<PathBullet*>(bulletPrefab.Get())) {
        throw std::invalid_argument("bulletPrefab: a curved shot needs a path projectile");
    }
    if (points.size() < 2) throw std::invalid_argument("points: a curved shot needs two way-points");
}

void MortarShootingController::OnStart() {
    isCanShoot = IsCanSootOnStart;
    // Filled before the routine starts, which would otherwise find no ammo and begin with a
    // reload.
    SetDefaultStats();
    StartRoutine(ShootWithDelay(nullptr));
}

void MortarShootingController::Shoot() {
    OnGunSoot.Raise();
    const engine::Ref<PathBullet> prefab(static_cast<PathBullet*>(bulletPrefab.Get()), bulletPrefab.GetLifetime());
    for (const SpreadController::DirectionsInfo& info : spreadController->GetAllDirections()) {
        for (const engine::Vec3 direction : info.ShootDirections) {
            const engine::Ref<PathBullet> bullet = poolService->Spawn(prefab, info.ShootPoint, engine::NoRotation);
            if (!bullet) continue;
            bullet->ResetRigidbody();
            bullet->SetFlyDirection(direction);
            bullet->damage = weaponStatsManager->CurrentStats().at(StatType::Damage);
            // The way-points are read at firing, so the path does not follow them if they move
            // later.
            const std::array<engine::Vec3, 2> path = {points[0]->Position(), points[1]->Position()};
            bullet->DoPath(path, engine::PathType::CatmullRom);
            bullet->Initialize();
        }
        if (info.ShootVFX) info.ShootVFX->Play();
    }
    // Counts volleys, not projectiles, and falls even when the pool gave none.
    --ammo;
}
