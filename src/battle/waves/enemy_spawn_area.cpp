/*
 * Draws points in a rectangle whose sides stay along the x and z axes, because only the object's
 * position is read, not its rotation; its height is ignored too.
 */
#include "battle/waves/enemy_spawn_area.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"

CONTENT_TYPE(EnemySpawnArea);

void EnemySpawnArea::Fields(engine::FieldList& fields) {
    fields.Required("areaSize", areaSize);
    fields.Optional("areaOffset", areaOffset);
}

engine::Vec3 EnemySpawnArea::GetRandomSpawnPosition() const {
    const engine::Vec3 centre = GetTransform().Position();
    const float x = engine::Random().Range(centre.x - areaSize.x / 2, centre.x + areaSize.x / 2);
    const float z = engine::Random().Range(centre.z - areaSize.z / 2, centre.z + areaSize.z / 2);
    return {x, 0, z};
}
