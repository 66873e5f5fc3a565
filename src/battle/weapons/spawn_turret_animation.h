#pragma once

#include "battle/weapons/weapon_spawn_animation.h"

class GunController;

/// A turret's place in the wall: the empty platform sinks, then the platform with the turret rises, and the turret
/// may fire once it is up. It aims all along.
class SpawnTurretAnimation final : public WeaponSpawnAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    /// Raises the turret; nothing happens once it has risen.
    void StartAnimation() override;

private:
    engine::Ref<engine::Transform> emptyPlatform;
    engine::Ref<engine::Transform> platformWithTurret;
    engine::Ref<GunController> turretGunController;
    float emptyPlatformMoveY = -1;              ///< Local height the empty platform sinks to.
    float emptyPlatformMoveYDuration = 1;       ///< Seconds.
    float platformWithTurretMoveY = 2.6f;       ///< Local height the turret's platform rises to.
    float platformWithTurretMoveYDuration = 1;  ///< Seconds.
};
