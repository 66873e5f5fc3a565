/*
 * Passes the target point generator from the scene's content to the container, as an existing
 * instance and not a new object.
 */
#include "app/installers/game_installer.h"

#include "battle/enemies/enemy_target_point_generator.h"
#include "engine/content/fields.h"

CONTENT_TYPE(GameInstaller);

void GameInstaller::Fields(engine::FieldList& fields) {
    fields.Required("enemyTargetPointGenerator", enemyTargetPointGenerator);
}

void GameInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(enemyTargetPointGenerator).NonLazy();
}
