#pragma once

#include <string>
#include <vector>

#include "battle/stats/stat.h"
#include "engine/content/asset.h"
#include "engine/core/curve.h"

/// One weapon's stats and the cost of its levels. The stats are the base list, overridden stat by stat by level
/// curves at the weapon's saved level; the upgrade shop reads the costs and the rows' labels.
class WeaponUpgradeConfig final : public engine::Asset {
public:
    /// A stat's value by weapon level.
    struct StatUpgrades {
        void Fields(engine::FieldList& fields);

        ::StatType StatType = ::StatType::Damage;
        std::string StatName;        ///< The row's label in the shop.
        engine::Curve statUpgrades;  ///< Weapon level to the stat's value.
    };

    void Fields(engine::FieldList& fields) override;
    void OnValidate() override;

    Weapon WeaponType = Weapon::Pistol;
    engine::Curve RequerdShardsForLevel;    ///< Weapon level to the shards that the next level takes.
    engine::Curve RequerdCurrencyForLevel;  ///< Weapon level to the coins that the next level takes.
    std::vector<Stat> BaseStats;            ///< Each stat at most once.
    /// Applied in order; a row may name a stat that `BaseStats` lacks.
    std::vector<StatUpgrades> StatsUprades;
};
