/*
 * Finds and changes weapon records in the saved progress. Each updater looks the weapon up through
 * GetWeaponData and edits the record in place, or appends one with defaults for the values it was
 * not given. The list is searched from the front, and appending only after a failed search keeps
 * these methods from adding a second record for a weapon.
 */
#include <algorithm>

#include "app/saves/save_data.h"
#include "engine/core/math.h"

namespace SaveLoadSystem {

// The pointer leads into the vector itself, so writing through it changes the saved progress.
// Appending a record can move the vector's storage, so don't keep the pointer across a call that
// may add one.
bool ProgressData::GetWeaponData(Weapon weaponType, ::WeaponData*& weaponData) {
    const auto found = std::ranges::find(WeaponData, static_cast<int>(weaponType), &::WeaponData::WeaponType);
    weaponData = found == WeaponData.end() ? nullptr : &*found;
    return weaponData != nullptr;
}

void ProgressData::UpdateWeaponData(Weapon weaponType, int weaponLevel, int shardAmount, bool isUnlocked) {
    ::WeaponData* record = nullptr;
    if (!GetWeaponData(weaponType, record)) {
        WeaponData.emplace_back(weaponType, weaponLevel, shardAmount, isUnlocked);
        return;
    }
    record->WeaponLevel = weaponLevel;
    record->ShardAmount = shardAmount;
    record->IsUnlocked = isUnlocked;
}

void ProgressData::UpdateWeaponLevel(Weapon weaponType, int weaponLevel) {
    ::WeaponData* record = nullptr;
    if (GetWeaponData(weaponType, record)) {
        record->WeaponLevel = weaponLevel;
    } else {
        WeaponData.emplace_back(weaponType, weaponLevel, 0, false);
    }
}

void ProgressData::UpdateWeaponShards(Weapon weaponType, int shardAmount) {
    ::WeaponData* record = nullptr;
    if (GetWeaponData(weaponType, record)) {
        record->ShardAmount = shardAmount;
    } else {
        WeaponData.emplace_back(weaponType, 1, shardAmount, false);
    }
}

void ProgressData::AddWeaponShards(Weapon weaponType, int shardAmount) {
    ::WeaponData* record = nullptr;
    if (GetWeaponData(weaponType, record)) {
        // With 5 shards held, adding 3 gives 8. A negative amount is not refused and lowers the
        // count.
        record->ShardAmount = engine::SaturatingAdd(record->ShardAmount, shardAmount);
    } else {
        WeaponData.emplace_back(weaponType, 1, shardAmount, false);
    }
}

void ProgressData::UpdateWeaponUnlock(Weapon weaponType, bool isUnlocked) {
    ::WeaponData* record = nullptr;
    if (GetWeaponData(weaponType, record)) {
        record->IsUnlocked = isUnlocked;
    } else {
        WeaponData.emplace_back(weaponType, 1, 0, isUnlocked);
    }
}

}  // namespace SaveLoadSystem
