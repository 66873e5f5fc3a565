#pragma once

#include <functional>
#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

class EnemyController;
class MenuUI;
class PauseController;
class Projectile;
class WeaponStatsManager;

/// Drives one weapon: it lists the enemies that enter its range trigger, moves its aim point toward the closest every
/// physics step, and fires one volley per `ShootRate` seconds while it has a target, counting the magazine down and
/// reloading it. The base class fires nothing; the shooting variants build the volleys.
///
/// Its object carries a sphere trigger whose radius is the weapon's range.
class GunController : public engine::Component, public engine::ContactHandler {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    engine::Ref<::WeaponStatsManager> WeaponStatsManager() const { return weaponStatsManager; }
    Weapon WeaponType() const { return weaponType; }

    /// One volley; nothing in the base class.
    virtual void Shoot() {}
    /// Fills the magazine with the current `Ammo`, truncated.
    void SetDefaultStats();
    void ShootState(bool canShoot) { isCanShoot = canShoot; }
    void EnableShooting() { isCanShoot = true; }
    bool IsCanShoot() const { return isCanShoot; }
    int Ammo() const { return ammo; }
    const std::vector<engine::Ref<EnemyController>>& Enemies() const { return enemys; }

    /// The fire routine: a volley per `ShootRate` seconds while there is a target, a reload when the magazine is empty.
    engine::Routine ShootWithDelay(std::function<void()> OnCompleteReload);
    /// The reload with the HUD's gauge; the action runs when it ends.
    engine::Routine WaitReloadTime(std::function<void()> OnComplete);
    /// The reload without gauge or action.
    engine::Routine WaitReloadTime();
    /// Sorts the targets closest first and moves the aim point toward the first.
    void AimOnEnemy();

    /// Raised at the start of every volley.
    engine::Event<> OnGunSoot;

    /// Set directly by a turret when it has risen.
    bool isCanShoot = true;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Transform> bulletTarget;  ///< The aim point that barrels and turret heads look at.
    engine::Ref<Projectile> bulletPrefab;
    bool IsCanSootOnStart = false;
    Weapon weaponType = Weapon::None;
    float aimSpeed = 0.2f;  ///< Metres the aim point moves at most in one physics step, 0 to 1.
    engine::Ref<::WeaponStatsManager> weaponStatsManager;
    int ammo = 0;  ///< Volleys left in the magazine.
    std::vector<engine::Ref<EnemyController>> enemys;
    engine::Ref<PauseController> pauseController;
    engine::Ref<MenuUI> menuUI;
};
