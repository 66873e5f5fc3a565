/*
 * Stores a list of weapon entries and answers name and icon lookups through one shared linear
 * search. Both getters turn a missing entry into an empty value.
 */
#include "screens/shop/weapon_info_config.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"

CONTENT_TYPE(WeaponInfoConfig);

void WeaponInfoConfig::WeaponInfo::Fields(engine::FieldList& fields) {
    fields.Optional("WeaponName", WeaponName);
    fields.Optional("WeaponSprite", WeaponSprite);
    fields.Required("WeaponType", WeaponType);
}

void WeaponInfoConfig::Fields(engine::FieldList& fields) {
    fields.Optional("WeaponInfos", WeaponInfos);
}

engine::Ref<engine::Sprite> WeaponInfoConfig::GetWeaponSprite(Weapon weapon) const {
    const WeaponInfo* info = Find(weapon);
    return info ? info->WeaponSprite : nullptr;
}

std::string WeaponInfoConfig::GetWeaponName(Weapon weapon) const {
    const WeaponInfo* info = Find(weapon);
    return info ? info->WeaponName : std::string();
}

// The pointer leads into `WeaponInfos` and would dangle if the vector were reallocated, so the
// getters use it at once and return values of their own.
const WeaponInfoConfig::WeaponInfo* WeaponInfoConfig::Find(Weapon weapon) const {
    for (const WeaponInfo& info : WeaponInfos) {
        if (info.WeaponType == weapon) return &info;
    }
    return nullptr;
}
