/*
 * Looks a weapon up in the asset's list by a linear search, so order and duplicates do not matter
 * and an empty list unlocks nothing.
 */
#include "screens/shop/default_unlocked_weapons.h"

#include <algorithm>

#include "engine/content/fields.h"

CONTENT_TYPE(DefaultUnlockedWeapons);

void DefaultUnlockedWeapons::Fields(engine::FieldList& fields) {
    fields.Optional("defaultWeapon", defaultWeapon);
}

bool DefaultUnlockedWeapons::isUnlocked(Weapon weapon) const {
    return std::ranges::find(defaultWeapon, weapon) != defaultWeapon.end();
}
