/*
 * Samples a weapon's cost curves at a level and turns them into whole shards and coins. Each curve
 * value is truncated before anything else, and the card figures are then scaled by the balance row
 * and rounded.
 */
#include "screens/shop/upgrade_costs.h"

#include "battle/stats/corvask_config_helper.h"
#include "battle/stats/weapon_upgrade_config.h"
#include "engine/core/math.h"

namespace {

// A weapon without a balance row gets a default-constructed one, so its multipliers are that
// struct's defaults.
CorvaskConfigHelper::WeaponData BalanceRow(const WeaponUpgradeConfig& config) {
    return CorvaskConfigHelper::GetWeaponMultiplierData(config.WeaponType).value_or(CorvaskConfigHelper::WeaponData{});
}

/// The curve's value at the level, truncated toward zero.
int Truncated(const engine::Curve& curve, int level) {
    return engine::ToInt(curve.Evaluate(static_cast<float>(level)));
}

/// The product is taken in single precision, as the game's arithmetic is.
int Scaled(int value, float multiplier) {
    // A curve value of 10.9 arrives as 10, and a multiplier of 1.25 makes it 12.5, which rounds to
    // 12.
    const float product = multiplier * static_cast<float>(value);
    return engine::RoundToInt(product);
}

}  // namespace

int UpgradeCosts::RequiredShards(const WeaponUpgradeConfig& config, int level) {
    return Scaled(Truncated(config.RequerdShardsForLevel, level), BalanceRow(config).RequiredShardForLevelMultiplier);
}

int UpgradeCosts::CardPrice(const WeaponUpgradeConfig& config, int level) {
    return Scaled(Truncated(config.RequerdCurrencyForLevel, level),
                  BalanceRow(config).RequiredCurrencyForLevelMultiplier);
}

int UpgradeCosts::ScreenPrice(const WeaponUpgradeConfig& config, int level) {
    return Truncated(config.RequerdCurrencyForLevel, level);
}
