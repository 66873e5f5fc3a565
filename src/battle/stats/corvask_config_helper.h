#pragma once

#include <optional>
#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

/// Looks up the balance multipliers that the remote configuration carries as two JSON texts, the enemy table
/// `RemoteGameConfig::EnemyStatsMultipliers` and the weapon table `RemoteGameConfig::WeaponStatsMultiplier`. Members
/// are named as the fields below, and enumerations are written as numbers. It is never placed on an object.
///
/// A text that cannot be read has no rows, and a multiplier below 0 or not finite reads as 1. A text is parsed when it
/// differs from the one parsed last, so units created after a new configuration has arrived take its values.
class CorvaskConfigHelper final : public engine::Component {
public:
    /// The multipliers of one enemy type and tier.
    struct EnemyData {
        void Fields(engine::FieldList& fields);

        ::EnemyType EnemyType = ::EnemyType::Warrior;
        ::EnemyTier EnemyTier = ::EnemyTier::TYPE_1;
        float HealthMultiplier = 1;
        float DamageMultiplier = 1;
        float XpMultiplier = 1;  ///< Scales the experience the enemy drops.
    };

    struct EnemysBalanceData {
        void Fields(engine::FieldList& fields);

        std::vector<EnemyData> EnemyDatas;
    };

    /// The multipliers of one weapon. The last two scale what the upgrade shop asks for a level.
    struct WeaponData {
        void Fields(engine::FieldList& fields);

        Weapon weaponType = Weapon::Pistol;
        float DamageMultiplier = 1;
        float ReloadSpeedMultiplier = 1;
        float ShootRateMultiplier = 1;
        float AmmoMultiplier = 1;
        float RequiredShardForLevelMultiplier = 1;
        float RequiredCurrencyForLevelMultiplier = 1;
    };

    struct WeaponBalanceData {
        void Fields(engine::FieldList& fields);

        std::vector<WeaponData> WeaponDatas;
    };

    /// The first row of that type and tier; none when there is no such row. Without a row every multiplier is 1.
    static std::optional<EnemyData> GetEnemyMultiplierData(::EnemyType enemyType, ::EnemyTier enemyTier);
    /// The first row of that weapon; none when there is no such row. Without a row every multiplier is 1.
    static std::optional<WeaponData> GetWeaponMultiplierData(Weapon weaponType);
};
