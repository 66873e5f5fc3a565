/*
 * Builds the default enemy and weapon multiplier tables as JSON text and reads the balance section
 * over them. The builders join one object per row with commas and wrap the rows in a named array.
 */
#include "publisher_sdk/remote_config/remote_game_config.h"

#include <fmt/format.h>

#include "publisher_sdk/core/json_reading.h"

std::string RemoteGameConfig::DefaultEnemyStatsMultipliers() {
    std::string rows;
    // Type 0 has tiers 0 to 2, types 1 and 2 have tier 0 alone, which makes five rows. The first
    // pair is spelled out to give the braced ones their type.
    for (const auto& [type, tier] : {std::pair(0, 0), {0, 1}, {0, 2}, {1, 0}, {2, 0}}) {
        if (!rows.empty()) rows += ',';
        rows += fmt::format(
            R"({{"EnemyType":{},"EnemyTier":{},"HealthMultiplier":1.0,"DamageMultiplier":1.0,"XpMultiplier":1.0}})",
            type, tier);
    }
    return R"({"EnemyDatas":[)" + rows + "]}";
}

std::string RemoteGameConfig::DefaultWeaponStatsMultiplier() {
    std::string rows;
    for (int weapon = 0; weapon < 5; ++weapon) {
        if (!rows.empty()) rows += ',';
        rows += fmt::format(
            R"({{"weaponType":{},"DamageMultiplier":1.0,"ReloadSpeedMultiplier":1.0,"ShootRateMultiplier":1.0,)"
            R"("AmmoMultiplier":1.0,"RequiredShardForLevelMultiplier":1.0,"RequiredCurrencyForLevelMultiplier":1.0}})",
            weapon);
    }
    return R"({"WeaponDatas":[)" + rows + "]}";
}

namespace CorvaskSpace {

// A table in the document replaces the whole default text; rows are not merged.
void ReadValue(const Json& from, RemoteGameConfig& to) {
    RequireObject(from);
    ReadField(from, "EnemyStatsMultipliers", to.EnemyStatsMultipliers);
    ReadField(from, "WeaponStatsMultiplier", to.WeaponStatsMultiplier);
    ReadField(from, "FirstLevelXpAmount", to.FirstLevelXpAmount);
    ReadField(from, "XpMultiplierForNextLevel", to.XpMultiplierForNextLevel);
}

}  // namespace CorvaskSpace
