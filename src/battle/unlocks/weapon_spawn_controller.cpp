/*
 * Finds the spawn point for a given weapon and starts its animation.
 */
#include "battle/unlocks/weapon_spawn_controller.h"

#include "battle/weapons/weapon_spawn_animation.h"
#include "engine/content/fields.h"

CONTENT_TYPE(WeaponSpawnController);

void WeaponSpawnController::Fields(engine::FieldList& fields) {
    fields.Optional("weaponSpawnAnimations", weaponSpawnAnimations);
}

void WeaponSpawnController::SpawnWeapon(Weapon unlockWeapon) {
    for (const engine::Ref<WeaponSpawnAnimation>& spawnPoint : weaponSpawnAnimations) {
        if (spawnPoint->Weapon() != unlockWeapon) continue;
        spawnPoint->StartAnimation();
        // Stops at the first match, so only one place starts even when several hold the same
        // weapon.
        return;
    }
}
