/*
 * Builds an enemy's base table from its content list, scales it by the remote row for its type and
 * tier, and copies it to the current table.
 */
#include "battle/stats/enemy_stats_manager.h"

#include "battle/stats/corvask_config_helper.h"
#include "engine/content/content_types.h"

CONTENT_TYPE(EnemyStatsManager);

void EnemyStatsManager::Fields(engine::FieldList& fields) {
    fields.Required("enemyController", enemyController);
    fields.Optional("baseStats", baseStats);
}

// Builds a table only to discard it: BuildStatTable throws when the list names a stat twice.
void EnemyStatsManager::OnValidate() {
    (void)BuildStatTable(baseStats);
}

void EnemyStatsManager::OnStart() {
    InitializeStats();
}

void EnemyStatsManager::InitializeStats() {
    baseStatValue = BuildStatTable(baseStats);
    const CorvaskConfigHelper::EnemyData row =
        CorvaskConfigHelper::GetEnemyMultiplierData(enemyController->EnemyType(), enemyController->EnemyTier())
            .value_or(CorvaskConfigHelper::EnemyData{});
    // The experience multiplier is the enemy's death's to apply.
    ScaleStat(baseStatValue, StatType::Health, row.HealthMultiplier);
    ScaleStat(baseStatValue, StatType::Damage, row.DamageMultiplier);
    // Copied after scaling, so a listed Health of 50 with a multiplier of 1.2 starts as 60 in both
    // tables.
    currentStatValue = baseStatValue;
}

void EnemyStatsManager::SetDefaultStats() {
    for (const Stat& stat : baseStats) currentStatValue[stat.statName] = stat.value;
}
