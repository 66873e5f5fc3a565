#pragma once

#include <string>

#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/wall.h"
#include "battle/pause/pause_controller.h"
#include "support/engine_test.h"

/// A battle's ground with the wall at the origin along x, its four slots, a pause and the pools, ready for enemies
/// from the shipped templates. Enemies come from +z.
class BattleField : public EngineTest {
protected:
    BattleField();

    /// A copy of "templates/enemies/<name>.json" at that point.
    engine::Ref<EnemyController> SpawnEnemy(const std::string& name, engine::Vec3 position);

    engine::Ref<PauseController> pause;
    engine::Ref<Wall> wall;
};
