/*
 * Brings a turret in with one tween sequence: the empty platform moves first, the turret's
 * platform after it, and the sequence's end sets the gun's `isCanShoot` and marks the place as
 * spawned. With the default durations that end comes 1 + 1 = 2 seconds after the start.
 */
#include "battle/weapons/spawn_turret_animation.h"

#include "battle/weapons/gun_controller.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"

CONTENT_TYPE(SpawnTurretAnimation);

void SpawnTurretAnimation::Fields(engine::FieldList& fields) {
    WeaponSpawnAnimation::Fields(fields);
    fields.Required("emptyPlatform", emptyPlatform);
    fields.Required("platformWithTurret", platformWithTurret);
    fields.Required("turretGunController", turretGunController);
    fields.Optional("emptyPlatformMoveY", emptyPlatformMoveY);
    fields.Optional("emptyPlatformMoveYDuration", emptyPlatformMoveYDuration, engine::AtLeast(0));
    fields.Optional("platformWithTurretMoveY", platformWithTurretMoveY);
    fields.Optional("platformWithTurretMoveYDuration", platformWithTurretMoveYDuration, engine::AtLeast(0));
}

void SpawnTurretAnimation::StartAnimation() {
    // A second drop while it is still rising starts a second rise; only a risen turret ignores it.
    if (isSpawned) return;
    engine::Tween::Sequence(*this)
        .Append(engine::Tween::LocalMoveY(*emptyPlatform, emptyPlatformMoveY, emptyPlatformMoveYDuration))
        .Append(
            engine::Tween::LocalMoveY(*platformWithTurret, platformWithTurretMoveY, platformWithTurretMoveYDuration))
        .OnComplete([this] {
            // Both flags change together, so once `IsSpawned()` turns true the gun has its leave
            // to fire.
            turretGunController->isCanShoot = true;
            isSpawned = true;
        });
}
