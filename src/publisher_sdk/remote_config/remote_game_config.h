#pragma once

#include <string>

/// The game's balance, carried by the remote configuration's "game_config" section. The two multiplier tables are
/// JSON texts that their readers parse on every lookup; every multiplier of the defaults is 1.
struct RemoteGameConfig {
    /// {"EnemyDatas":[...]}: rows by enemy type and tier.
    std::string EnemyStatsMultipliers = DefaultEnemyStatsMultipliers();
    /// {"WeaponDatas":[...]}: rows by weapon.
    std::string WeaponStatsMultiplier = DefaultWeaponStatsMultiplier();
    int FirstLevelXpAmount = 35;            ///< Experience that the first level-up takes.
    float XpMultiplierForNextLevel = 1.5f;  ///< Each level-up takes this many times the experience of the one before.

    static std::string DefaultEnemyStatsMultipliers();
    static std::string DefaultWeaponStatsMultiplier();
};
