#pragma once

class WeaponUpgradeConfig;

/// What the next level of a weapon costs, from its upgrade asset's curves sampled at the weapon's level.
///
/// The weapon's cards judge with the remote balance row's multipliers; the upgrade screen asks and charges the coin
/// curve alone, so that a card may show its badge at a balance other than the screen's price.
struct UpgradeCosts {
    /// The shards of the next level: the truncated shard curve times the row's shard multiplier, rounded half to even.
    static int RequiredShards(const WeaponUpgradeConfig& config, int level);
    /// The coins at which a card counts as upgradable: the truncated coin curve times the row's coin multiplier,
    /// rounded half to even.
    static int CardPrice(const WeaponUpgradeConfig& config, int level);
    /// The coins that the upgrade screen asks and charges: the truncated coin curve, with no multiplier.
    static int ScreenPrice(const WeaponUpgradeConfig& config, int level);
};
