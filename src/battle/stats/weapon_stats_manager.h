#pragma once

#include "battle/stats/base_stats_manager.h"
#include "battle/stats/weapon_upgrade_config.h"

struct WeaponData;

/// A weapon's stats: its upgrade asset's values at the weapon's saved level, with `Damage`, `ReloadTime`, `ShootRate`
/// and `Ammo` scaled by the weapon's remote balance row.
class WeaponStatsManager final : public BaseStatsManager {
public:
    void Fields(engine::FieldList& fields) override;

    /// Runs once, on creation. A weapon without a saved record, or a game record not yet loaded, keeps the asset's
    /// base values.
    void InitializeStats() override;
    void SetDefaultStats() override;

private:
    void OnCreate() override;

    /// Null when the weapon has no saved record.
    ::WeaponData* SavedWeapon() const;
    /// Sets each stat that a level curve names to the curve's value at the saved level.
    void ApplyLevel(StatTable& table, const ::WeaponData& saved) const;

    engine::Ref<WeaponUpgradeConfig> weaponUpgradeConfig;
};
