#pragma once

#include <string>
#include <vector>

#include "battle/enemies/battle_field.h"
#include "battle/projectiles/path_bullet.h"
#include "battle/stats/stat.h"
#include "battle/weapons/gun_controller.h"

/// A shot that stays where it is spawned and keeps what its shooter told it.
class TestBullet final : public PathBullet {
public:
    void Initialize() override {
        ++initializeCount;
        direction = flyDirection;
        damageAtInitialize = damage;
    }
    void DoPath(std::span<const engine::Vec3> points, engine::PathType type) override {
        path.assign(points.begin(), points.end());
        pathType = type;
        pathedBeforeInitialize = initializeCount == 0;
    }

    int initializeCount = 0;
    engine::Vec3 direction{0};
    float damageAtInitialize = 0;
    std::vector<engine::Vec3> path;
    engine::PathType pathType = engine::PathType::Linear;
    bool pathedBeforeInitialize = false;
};

/// The battle field with the HUD on its screens, and weapons made up in the tests from one test stat table
/// ("weapons/test_gun.json": Damage 7, ReloadTime 2.5, ShootRate 1, Ammo 3, Multishot 1) and the test shot
/// ("templates/test_bullet.json").
class WeaponField : public BattleField {
protected:
    WeaponField();

    /// A weapon at `position` whose range is a sphere of `range` metres, with its aim point 5 m ahead and the barrels
    /// written in `barrels` (children of the weapon named in `spread`). `controller` is the controller's record
    /// without the base fields that every test weapon shares.
    engine::Ref<GunController> SpawnGun(const std::string& controller, const std::string& spread,
                                        const std::string& barrels, engine::Vec3 position = {0, 2, 0},
                                        float range = 30);
    /// One barrel straight ahead, all barrels firing together.
    engine::Ref<GunController> SpawnPistol(bool canShootOnStart = true);

    /// A warrior at that point that stands still.
    engine::Ref<EnemyController> SpawnStandingEnemy(engine::Vec3 position);

    /// Seconds of game time at each volley of the weapon.
    void RecordVolleys(GunController& gun);

    static StatTable& Stats(GunController& gun);
    /// The test shots spawned so far.
    static std::vector<engine::Ref<TestBullet>> Bullets();

    std::vector<double> volleys;
};
