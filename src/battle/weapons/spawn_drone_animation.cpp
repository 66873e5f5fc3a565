/*
 * Switches a waiting drone on and counts its weapon as spawned at once, with no tween to wait for.
 */
#include "battle/weapons/spawn_drone_animation.h"

#include "engine/content/fields.h"

CONTENT_TYPE(SpawnDroneAnimation);

void SpawnDroneAnimation::Fields(engine::FieldList& fields) {
    WeaponSpawnAnimation::Fields(fields);
    fields.Required("drone", drone);
}

void SpawnDroneAnimation::StartAnimation() {
    drone->GetObject().SetActive(true);
    isSpawned = true;
}
