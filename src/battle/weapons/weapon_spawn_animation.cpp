/*
 * Loads the required `weapon` that the derived spawn animations share.
 */
#include "battle/weapons/weapon_spawn_animation.h"

#include "engine/content/fields.h"

void WeaponSpawnAnimation::Fields(engine::FieldList& fields) {
    fields.Required("weapon", weapon);
}
