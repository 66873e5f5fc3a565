/*
 * Sets up the scene and content that the weapon tests share, then builds weapons by splicing
 * pieces of JSON into one record and spawning it. The constructor has to run first, since it
 * registers the stat table and the bullet template that the spawned records name by path. From
 * then on a test works on the live gun: it changes the gun's stat table, records when volleys
 * happen and looks up the bullets that were spawned.
 */
#include "weapon_field.h"

#include <fmt/format.h>

#include "battle/stats/weapon_stats_manager.h"
#include "engine/core/clock.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/container.h"
#include "screens/menu_ui.h"

// Makes the class known to content, so that the "TestBullet" component in the template added below
// can be created.
CONTENT_TYPE(TestBullet);

WeaponField::WeaponField() {
    const engine::Ref<engine::Object> screens = Spawn(R"({"name": "Screens", "components": {"RectTransform": {},
        "Canvas": {}, "MenuUI": {"metaUI": "MetaUI", "battleUI": "BattleUI", "settingsUI": "SettingsUI"}},
        "children": [{"template": "templates/map/meta_ui.json"}, {"template": "templates/hud/battle_ui.json"},
                     {"template": "templates/map/settings_ui.json"}]})");
    engine::Scenes::CurrentContainer().BindInstance(screens->RequireComponent<MenuUI>());
    engine::Content::AddFile("weapons/test_gun.json", R"({"type": "WeaponUpgradeConfig", "WeaponType": "Pistol",
        "BaseStats": [{"statName": "Damage", "value": 7}, {"statName": "ReloadTime", "value": 2.5},
                      {"statName": "ShootRate", "value": 1}, {"statName": "Ammo", "value": 3},
                      {"statName": "Multishot", "value": 1}]})");
    engine::Content::AddFile("templates/test_bullet.json",
                             R"({"name": "TestBullet", "components": {"TestBullet": {}}})");
    RunFrames();
}

engine::Ref<GunController> WeaponField::SpawnGun(const std::string& controller, const std::string& spread,
                                                 const std::string& barrels, engine::Vec3 position, float range) {
    // Doubled braces are fmt's escape for literal ones. `controller` goes in as one or more
    // `"Name": {...}` members and `barrels` as a comma-separated list of objects, so neither may
    // be empty or end in a comma; `spread` is a whole object with its own braces.
    const std::string json = fmt::format(R"({{"name": "Gun", "layer": "WeaponRange", "position": [{}, {}, {}],
        "components": {{"SphereCollider": {{"isTrigger": true, "radius": {}}},
            "WeaponStatsManager": {{"weaponUpgradeConfig": "weapons/test_gun.json"}},
            {}, "SpreadController": {}}},
        "children": [{{"name": "Aim", "position": [0, 0, 5]}}, {}]}})",
                                         position.x, position.y, position.z, range, controller, spread, barrels);
    return Spawn(json)->RequireComponent<GunController>();
}

engine::Ref<GunController> WeaponField::SpawnPistol(bool canShootOnStart) {
    // Only this first string passes through fmt, hence its doubled braces; the two below are taken
    // as written.
    return SpawnGun(fmt::format(R"("MultiModeShootingController": {{"bulletTarget": "Aim",
                        "bulletPrefab": "templates/test_bullet.json", "IsCanSootOnStart": {}, "weaponType": "Pistol",
                        "weaponStatsManager": ".", "spreadController": "."}})",
                                canShootOnStart),
                    R"({"spreadBulletControllers": ["Barrel"]})",
                    R"({"name": "Barrel", "position": [0, 0, 0.5], "components": {"SpreadBulletController":
                        {"target": "Aim"}}})");
}

engine::Ref<EnemyController> WeaponField::SpawnStandingEnemy(engine::Vec3 position) {
    const engine::Ref<EnemyController> enemy = SpawnEnemy("warrior", position);
    enemy->Agent()->SetStopped(true);
    return enemy;
}

void WeaponField::RecordVolleys(GunController& gun) {
    // The callback holds `this` with no end to the subscription, so the gun must not fire once the
    // fixture is gone. Recording two guns mixes their times in one list.
    gun.OnGunSoot.Subscribe(engine::Lifetime::Forever(), [this] { volleys.push_back(engine::Clock::Time()); });
}

StatTable& WeaponField::Stats(GunController& gun) {
    // A reference to the gun's own table, so what a test writes here changes that gun.
    return gun.WeaponStatsManager()->CurrentStats();
}

std::vector<engine::Ref<TestBullet>> WeaponField::Bullets() {
    return engine::FindComponents<TestBullet>();
}
