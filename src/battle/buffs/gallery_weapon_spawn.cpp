/*
 * Reads the base animation's fields before its own, and marks the place spawned at creation when
 * content asks.
 */
#include "battle/buffs/gallery_weapon_spawn.h"

#include "engine/content/fields.h"

CONTENT_TYPE(GalleryWeaponSpawn);

void GalleryWeaponSpawn::Fields(engine::FieldList& fields) {
    WeaponSpawnAnimation::Fields(fields);
    fields.Optional("spawnedOnCreate", spawnedOnCreate);
}

void GalleryWeaponSpawn::OnCreate() {
    if (spawnedOnCreate) StartAnimation();
}
