#pragma once

#include <vector>

#include "app/saves/weapon_data.h"

// The two saved records. Other parts of the game change their fields directly and then ask the save system to write
// the file.

namespace SaveLoadSystem {

struct ResourcesData {
    bool operator==(const ResourcesData&) const = default;

    int Coins = 0;
};

struct ProgressData {
    /// False, and a null record, when the weapon has none. When several match, the first in the list is used.
    bool GetWeaponData(Weapon weaponType, ::WeaponData*& weaponData);

    // Each of these changes the weapon's record, or appends one when it has none. None of them saves.

    void UpdateWeaponData(Weapon weaponType, int weaponLevel, int shardAmount, bool isUnlocked);
    /// A new record has no shards and is locked.
    void UpdateWeaponLevel(Weapon weaponType, int weaponLevel);
    /// A new record is at level 1 and locked.
    void UpdateWeaponShards(Weapon weaponType, int shardAmount);
    /// The sum stops at the ends of the integer range. A new record is at level 1, holds the shards and is locked.
    void AddWeaponShards(Weapon weaponType, int shardAmount);
    /// A new record is at level 1 with no shards.
    void UpdateWeaponUnlock(Weapon weaponType, bool isUnlocked);

    bool operator==(const ProgressData&) const = default;

    int Level = 1;                         ///< The level number that start-up opens.
    int CompleteLevels = 0;                ///< The index of the next new mission; the missions before it are complete.
    std::vector<::WeaponData> WeaponData;  ///< One record for each weapon that has been given progress.
};

struct SaveData {
    bool operator==(const SaveData&) const = default;

    ResourcesData Resources;
    ProgressData Progress;
};

struct SettingsData {
    bool operator==(const SettingsData&) const = default;

    bool SoundEnabled = true;
    bool VibrationEnabled = true;
    bool AutoQualitySettings = true;
    int QualitySettings = 2;
};

}  // namespace SaveLoadSystem
