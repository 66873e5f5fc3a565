#pragma once

#include "battle/level/battle_enums.h"

/// The saved progress of one weapon.
struct WeaponData {
    WeaponData() = default;
    WeaponData(Weapon weaponType, int weaponLevel, int shardAmount, bool isUnlocked)
        : WeaponType(static_cast<int>(weaponType)),
          WeaponLevel(weaponLevel),
          ShardAmount(shardAmount),
          IsUnlocked(isUnlocked) {}

    bool operator==(const WeaponData&) const = default;

    int WeaponType = 0;  ///< The value of a `Weapon`, kept as a plain number.
    int WeaponLevel = 1;
    int ShardAmount = 0;
    bool IsUnlocked = false;
};
