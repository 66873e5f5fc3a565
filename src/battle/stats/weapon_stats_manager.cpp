/*
 * Builds a weapon's tables in layers: the asset's base list, then the level curves if a saved
 * record exists, then the remote multipliers. SetDefaultStats repeats the first two layers on the
 * current table alone.
 */
#include "battle/stats/weapon_stats_manager.h"

#include "app/saves/i_save_load_system.h"
#include "battle/stats/corvask_config_helper.h"
#include "engine/content/content_types.h"

CONTENT_TYPE(WeaponStatsManager);

void WeaponStatsManager::Fields(engine::FieldList& fields) {
    fields.Required("weaponUpgradeConfig", weaponUpgradeConfig);
}

void WeaponStatsManager::OnCreate() {
    // Replaces the base's creation step, so the tables are built once.
    InitializeStats();
}

void WeaponStatsManager::InitializeStats() {
    baseStatValue = BuildStatTable(weaponUpgradeConfig->BaseStats);
    // Must come before the scaling, because a curve replaces the value. With base Damage 10, a
    // curve value of 14 and a multiplier of 1.5, the result is 21; the other order would give 14.
    if (const ::WeaponData* saved = SavedWeapon()) ApplyLevel(baseStatValue, *saved);
    const CorvaskConfigHelper::WeaponData row =
        CorvaskConfigHelper::GetWeaponMultiplierData(weaponUpgradeConfig->WeaponType)
            .value_or(CorvaskConfigHelper::WeaponData{});
    // Speed, Health and Multishot keep their values.
    ScaleStat(baseStatValue, StatType::Damage, row.DamageMultiplier);
    ScaleStat(baseStatValue, StatType::ReloadTime, row.ReloadSpeedMultiplier);
    ScaleStat(baseStatValue, StatType::ShootRate, row.ShootRateMultiplier);
    ScaleStat(baseStatValue, StatType::Ammo, row.AmmoMultiplier);
    currentStatValue = baseStatValue;
}

void WeaponStatsManager::SetDefaultStats() {
    for (const Stat& stat : weaponUpgradeConfig->BaseStats) currentStatValue[stat.statName] = stat.value;
    if (const ::WeaponData* saved = SavedWeapon()) ApplyLevel(currentStatValue, *saved);
}

::WeaponData* WeaponStatsManager::SavedWeapon() const {
    const std::shared_ptr<SaveLoadSystem::SaveData>& game = saveLoadSystem->Data();
    ::WeaponData* saved = nullptr;
    // The lookup hands back the record through its second argument; with no game loaded, saved
    // stays null.
    if (game) game->Progress.GetWeaponData(weaponUpgradeConfig->WeaponType, saved);
    return saved;
}

void WeaponStatsManager::ApplyLevel(StatTable& table, const ::WeaponData& saved) const {
    for (const WeaponUpgradeConfig::StatUpgrades& row : weaponUpgradeConfig->StatsUprades) {
        // operator[] adds a stat that the base list lacks, and a later row for the same stat
        // replaces an earlier one.
        table[row.StatType] = row.statUpgrades.Evaluate(static_cast<float>(saved.WeaponLevel));
    }
}
