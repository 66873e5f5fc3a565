/*
 * Reads a weapon's base stats, level curves and upgrade costs from content.
 */
#include "battle/stats/weapon_upgrade_config.h"

#include "engine/content/content_types.h"

CONTENT_TYPE(WeaponUpgradeConfig);

void WeaponUpgradeConfig::StatUpgrades::Fields(engine::FieldList& fields) {
    fields.Optional("StatType", StatType);
    fields.Optional("StatName", StatName);
    fields.Optional("statUpgrades", statUpgrades);
}

void WeaponUpgradeConfig::Fields(engine::FieldList& fields) {
    fields.Optional("WeaponType", WeaponType);
    fields.Optional("RequerdShardsForLevel", RequerdShardsForLevel);
    fields.Optional("RequerdCurrencyForLevel", RequerdCurrencyForLevel);
    fields.Optional("BaseStats", BaseStats);
    fields.Optional("StatsUprades", StatsUprades);
}

// Checks the base list for duplicates by building a table and dropping it. StatsUprades is not
// checked, as its rows may repeat or add stats.
void WeaponUpgradeConfig::OnValidate() {
    (void)BuildStatTable(BaseStats);
}
