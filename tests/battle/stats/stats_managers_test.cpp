/*
 * Checks how enemies and weapons build their stat tables. An enemy starts from its template's
 * values and a weapon from its asset's values, replaced by its level curves where a saved level
 * exists; the matching balance row then scales some of them. Base and current values both start
 * from the result. Units read the saves and the balance when they are made, so each test sets
 * these first and spawns afterwards. Whole tables are compared, so a stat too many fails as surely
 * as a wrong number.
 */
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "app/saves/save_load_system_binary_file.h"
#include "battle/stats/enemy_stats_manager.h"
#include "battle/stats/player_weapon_controller.h"
#include "battle/stats/weapon_stats_manager.h"
#include "engine/content/content_types.h"
#include "engine/scene/container.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "support/engine_test.h"

namespace {

/// Stands for the enemy's hub on the enemy templates of these tests.
class StatsTestEnemy final : public engine::Component, public EnemyKind {
public:
    void Fields(engine::FieldList& fields) override {
        // Both fields may be left out of a template, in which case the enemy is a TYPE_1 warrior.
        fields.Optional("type", type);
        fields.Optional("tier", tier);
    }
    ::EnemyType EnemyType() const override { return type; }
    ::EnemyTier EnemyTier() const override { return tier; }

private:
    ::EnemyType type = ::EnemyType::Warrior;
    ::EnemyTier tier = ::EnemyTier::TYPE_1;
};
// Makes the class known to the template loader, so that the JSON in these tests can name it as a
// component.
CONTENT_TYPE(StatsTestEnemy);

class StatsManagersTest : public EngineTest {
protected:
    // Sets up what the units read when they are made. The save system has to be bound before it
    // can be resolved, and initialised before a test writes levels into its data.
    StatsManagersTest() {
        container->Bind<SaveLoadSystem::ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>();
        saves = container->Resolve<SaveLoadSystem::ISaveLoadSystem>();
        saves->Initialize();
        // Only the middle row should ever reach a TYPE_2 warrior. The 9s belong to another tier
        // and the 7s to a later duplicate, so either number in a result tells which wrong row was
        // used.
        Balance().EnemyStatsMultipliers = R"({"EnemyDatas": [
            {"EnemyType": 0, "EnemyTier": 0, "HealthMultiplier": 9, "DamageMultiplier": 9},
            {"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 1.5, "DamageMultiplier": 2, "XpMultiplier": 4},
            {"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 7, "DamageMultiplier": 7}]})";
        Balance().WeaponStatsMultiplier = R"({"WeaponDatas": [{"weaponType": 1, "DamageMultiplier": 2,
            "ReloadSpeedMultiplier": 3, "ShootRateMultiplier": 0.5, "AmmoMultiplier": 1.5}]})";
        // The damage curve runs from 4 at level 1 to 20 at level 5, so level 3 gives 4 + 16 * 2 /
        // 4 = 12. Speed is in the curves but not among the base values, which shows whether the
        // curves were applied at all.
        engine::Content::AddFile("shotgun.json", R"({"type": "WeaponUpgradeConfig", "WeaponType": "Shotgun",
            "BaseStats": [{"statName": "Damage", "value": 5}, {"statName": "ReloadTime", "value": 2},
                          {"statName": "ShootRate", "value": 1}, {"statName": "Ammo", "value": 10},
                          {"statName": "Multishot", "value": 3}, {"statName": "Health", "value": 50}],
            "StatsUprades": [{"StatType": "Damage", "StatName": "Damage", "statUpgrades": [[1, 4], [5, 20]]},
                             {"StatType": "Speed", "StatName": "Speed", "statUpgrades": [[1, 7]]}]})");
    }

    static RemoteGameConfig& Balance() { return CorvaskSpace::CorvaskManager::Statics().remoteConfig; }

    engine::Ref<EnemyStatsManager> SpawnEnemy(EnemyTier tier, const std::string& baseStats) {
        // The base stats are pasted in as raw JSON, and the doubled braces are how fmt writes a
        // single one. The tier goes in by name, looked up with its number as the index.
        const engine::Ref<engine::Object> enemy =
            Template(fmt::format(R"({{"name": "Enemy", "components": {{
            "StatsTestEnemy": {{"type": "Warrior", "tier": "{}"}},
            "EnemyStatsManager": {{"enemyController": ".", "baseStats": {}}}}}}})",
                                 engine::EnumNames<EnemyTier>[static_cast<int>(tier)], baseStats));
        return engine::Instantiate(enemy, {.container = *container})->GetComponent<EnemyStatsManager>();
    }

    engine::Ref<WeaponStatsManager> SpawnShotgun() {
        const engine::Ref<engine::Object> weapon = Template(R"({"name": "Shotgun", "components": {
            "WeaponStatsManager": {"weaponUpgradeConfig": "shotgun.json"}}})");
        // Passing the fixture's container gives the weapon the same save system that the tests
        // write their levels to.
        return engine::Instantiate(weapon, {.container = *container})->GetComponent<WeaponStatsManager>();
    }

    /// What loading the template failed with; empty when it loaded.
    std::string LoadError(const std::string& json) {
        try {
            Template(json);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // Declared before the saves, so it is built before them and outlives them when the fixture is
    // torn down.
    std::unique_ptr<engine::Container> container = std::make_unique<engine::Container>();
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saves;
};

// The same three values as in the JSON list below; a change to one has to be made in the other.
const StatTable EnemyTemplateStats = {{StatType::Damage, 10}, {StatType::Health, 100}, {StatType::Speed, 3}};
constexpr const char* EnemyTemplateList =
    R"([{"statName": "Health", "value": 100}, {"statName": "Damage", "value": 10}, {"statName": "Speed", "value": 3}])";

TEST_F(StatsManagersTest, AnEnemyScalesHealthAndDamageByItsFirstRowOnceOverBothRuns) {
    const engine::Ref<EnemyStatsManager> enemy = SpawnEnemy(EnemyTier::TYPE_2, EnemyTemplateList);
    const StatTable expected = {{StatType::Damage, 20}, {StatType::Health, 150}, {StatType::Speed, 3}};
    // Health is 100 * 1.5 = 150 and damage 10 * 2 = 20, while speed has no multiplier. No frame
    // has run yet, so the first run happens while the enemy is being made.
    EXPECT_EQ(enemy->BaseStats(), expected);
    enemy->CurrentStats()[StatType::Health] = 1;

    RunFrames(1);

    // The second run must start from the template again. Scaling its own result would give 225
    // health and 40 damage.
    EXPECT_EQ(enemy->BaseStats(), expected);
    EXPECT_EQ(enemy->CurrentStats(), expected) << "the run before the first frame starts the current values again";
}

TEST_F(StatsManagersTest, AnEnemyWithoutARowKeepsItsTemplateValues) {
    // No row lists TYPE_5, and the rows of other tiers must not be borrowed for it.
    const engine::Ref<EnemyStatsManager> enemy = SpawnEnemy(EnemyTier::TYPE_5, EnemyTemplateList);
    RunFrames(1);

    EXPECT_EQ(enemy->BaseStats(), EnemyTemplateStats);
    EXPECT_EQ(enemy->CurrentStats(), EnemyTemplateStats);
}

TEST_F(StatsManagersTest, AnEnemysDefaultsAreItsTemplateValuesWithoutTheBalance) {
    const engine::Ref<EnemyStatsManager> enemy = SpawnEnemy(EnemyTier::TYPE_2, EnemyTemplateList);
    RunFrames(1);
    enemy->CurrentStats()[StatType::Speed] = 0;

    enemy->SetDefaultStats();

    EXPECT_EQ(enemy->CurrentStats(), EnemyTemplateStats);
    // Only the current values go back to the template; the base values keep the balance.
    EXPECT_EQ(enemy->BaseStats().at(StatType::Health), 150);
}

TEST_F(StatsManagersTest, AStatListedTwiceStopsTheLoad) {
    EXPECT_THAT(LoadError(R"({"components": {"StatsTestEnemy": {}, "EnemyStatsManager": {"enemyController": ".",
                    "baseStats": [{"statName": "Health", "value": 1}, {"statName": "Health", "value": 2}]}}})"),
                testing::HasSubstr("Health is listed twice"));
    engine::Content::AddFile("twice.json", R"({"type": "WeaponUpgradeConfig",
        "BaseStats": [{"statName": "Ammo", "value": 1}, {"statName": "Ammo", "value": 2}]})");
    // The duplicate sits in the asset, yet it already stops the load of a template that refers to
    // it, before any weapon is made.
    EXPECT_THAT(LoadError(R"({"components": {"WeaponStatsManager": {"weaponUpgradeConfig": "twice.json"}}})"),
                testing::HasSubstr("Ammo is listed twice"));
    // Equal values do not excuse the repeat: the second entry for a stat is refused whatever it
    // holds.
    EXPECT_THROW(BuildStatTable({{StatType::Speed, 1}, {StatType::Speed, 1}}), std::invalid_argument);
}

TEST_F(StatsManagersTest, AWeaponTakesItsLevelCurvesAtTheSavedLevelThenItsRow) {
    // A record for another weapon. If it were used by mistake, the shotgun's damage would be 20 *
    // 2 = 40.
    saves->Data()->Progress.UpdateWeaponLevel(Weapon::Pistol, 5);
    saves->Data()->Progress.UpdateWeaponLevel(Weapon::Shotgun, 3);

    const engine::Ref<WeaponStatsManager> weapon = SpawnShotgun();

    // The curve gives 12 at level 3, and the asset's 5 no longer counts. Speed comes from a curve alone, and it,
    // Health and Multishot are never scaled.
    const StatTable expected = {{StatType::Damage, 24},    {StatType::Health, 50},      {StatType::Speed, 7},
                                {StatType::ReloadTime, 6}, {StatType::ShootRate, 0.5f}, {StatType::Ammo, 15},
                                {StatType::Multishot, 3}};
    // The row is applied after the curve: damage 12 * 2 = 24, reload time 2 * 3 = 6, shoot rate 1
    // * 0.5 = 0.5 and ammo 10 * 1.5 = 15.
    EXPECT_EQ(weapon->BaseStats(), expected);
    EXPECT_EQ(weapon->CurrentStats(), expected);
}

TEST_F(StatsManagersTest, AWeaponWithoutASavedRecordKeepsItsAssetValuesScaled) {
    saves->Data()->Progress.UpdateWeaponLevel(Weapon::Pistol, 5);

    const engine::Ref<WeaponStatsManager> weapon = SpawnShotgun();

    // Without a record the curves are skipped, not read at level 1: damage is the asset's 5 * 2 =
    // 10 where the curve would give 4 * 2 = 8, and there is no speed at all.
    const StatTable expected = {{StatType::Damage, 10},      {StatType::Health, 50}, {StatType::ReloadTime, 6},
                                {StatType::ShootRate, 0.5f}, {StatType::Ammo, 15},   {StatType::Multishot, 3}};
    EXPECT_EQ(weapon->CurrentStats(), expected);
}

TEST_F(StatsManagersTest, AWeaponsDefaultsAreItsLevelValuesWithoutTheBalance) {
    saves->Data()->Progress.UpdateWeaponLevel(Weapon::Shotgun, 3);
    const engine::Ref<WeaponStatsManager> weapon = SpawnShotgun();
    weapon->CurrentStats()[StatType::Damage] = 99;

    weapon->SetDefaultStats();

    // The defaults keep the level but drop the row, so damage is the curve's 12, neither the
    // asset's 5 nor the scaled 24.
    const StatTable expected = {{StatType::Damage, 12},    {StatType::Health, 50},   {StatType::Speed, 7},
                                {StatType::ReloadTime, 2}, {StatType::ShootRate, 1}, {StatType::Ammo, 10},
                                {StatType::Multishot, 3}};
    EXPECT_EQ(weapon->CurrentStats(), expected);
    EXPECT_EQ(weapon->BaseStats().at(StatType::Damage), 24);
}

TEST_F(StatsManagersTest, ANewBalanceReachesUnitsMadeAfterItAndNotThoseBefore) {
    const engine::Ref<WeaponStatsManager> before = SpawnShotgun();
    // The new text replaces the old one as a whole. It names no ammo multiplier, so that counts as
    // 1 and ammo stays at 10, where the old row would have made it 15.
    Balance().WeaponStatsMultiplier = R"({"WeaponDatas": [{"weaponType": 1, "DamageMultiplier": 4}]})";

    const engine::Ref<WeaponStatsManager> after = SpawnShotgun();

    // The weapon made first keeps 5 * 2 = 10, since a change of balance does not reach tables that
    // are already built.
    EXPECT_EQ(before->CurrentStats().at(StatType::Damage), 10);
    EXPECT_EQ(after->CurrentStats().at(StatType::Damage), 20);
    EXPECT_EQ(after->CurrentStats().at(StatType::Ammo), 10);
}

TEST_F(StatsManagersTest, APlayerWeaponNeedsItsStatsOnTheSameObject) {
    // The reference does point to a real stats component, but on a child. Finding one is not
    // enough: it must sit on the player weapon's own object, or the load fails.
    EXPECT_THAT(LoadError(R"({"components": {"PlayerWeaponController": {"weaponStatsManager": "Stats"}},
                    "children": [{"name": "Stats", "components": {
                        "WeaponStatsManager": {"weaponUpgradeConfig": "shotgun.json"}}}]})"),
                testing::HasSubstr("needs a WeaponStatsManager"));

    const engine::Ref<PlayerWeaponController> player =
        engine::Instantiate(Template(R"({"components": {"PlayerWeaponController": {"weaponStatsManager": "."},
                                "WeaponStatsManager": {"weaponUpgradeConfig": "shotgun.json"}}})"),
                            {.container = *container})
            ->GetComponent<PlayerWeaponController>();

    EXPECT_EQ(player->WeaponStatsManager(), player->GetComponent<WeaponStatsManager>());
    EXPECT_EQ(player->WeaponStatsManager()->CurrentStats().at(StatType::Damage), 10);
    // The template names no gun, and the weapon still loads: the reference is simply left empty.
    EXPECT_FALSE(player->GunController());
}

TEST_F(StatsManagersTest, TheShippedWeaponAssetsLoadWithOneForEachWeapon) {
    // Two files for the same weapon would collapse into one entry here, leaving the set smaller
    // than the count of files.
    std::set<Weapon> weapons;
    size_t files = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::Content::Folder() / "weapons")) {
        const std::string path = "weapons/" + file.path().filename().string();
        const engine::Ref<WeaponUpgradeConfig> asset = engine::Content::Load<WeaponUpgradeConfig>(path);
        weapons.insert(asset->WeaponType);
        ++files;
        EXPECT_FALSE(asset->StatsUprades.empty()) << path;
    }
    // Keeps an empty folder from passing, since zero weapons would equal zero files.
    EXPECT_GT(files, 0u);
    EXPECT_EQ(weapons.size(), files);
}

}  // namespace
