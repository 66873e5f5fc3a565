#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "playtest/playtest.h"

class EnemyController;
class EnemyFactory;
class EnemyProgressController;

namespace bench {

/// The shipped battle, booted from the map as a player starts it, with all five weapons on the wall and a fixed
/// number of enemies on the field. The waves are stopped; the enemies that the bench places take no harm from the
/// weapons and do none to the wall, so that the battle neither ends nor thins out. One that dies all the same, as an
/// explosive one does at the wall, is replaced between frames.
class BattleBench {
public:
    explicit BattleBench(int enemies);

    /// One frame of the game, on the virtual clock of 60 frames a second.
    void RunFrame() { game.RunFrame(); }
    /// Replaces the enemies that died since the last call; false when none had.
    bool ReplaceTheDead();

    int LivingEnemies() const;
    /// Metres: the body and the walker of the first enemy template, for benchmarks that copy them.
    float BodyRadius() const { return bodyRadius; }
    float AgentRadius() const { return agentRadius; }
    /// Where the enemies walk to: the wall.
    engine::Vec3 Goal() const;
    /// A point where the waves would place an enemy.
    engine::Vec3 SpawnPoint() const;

private:
    void PlaceAllWeapons();
    void SpawnEnemy();
    static void MakeHarmless(EnemyController& enemy);

    playtest::Playtest game;
    engine::Ref<EnemyProgressController> runner;
    engine::Ref<EnemyFactory> factory;
    int wanted;
    std::vector<engine::Ref<EnemyController>> enemies;
    float bodyRadius = 0.5f;
    float agentRadius = 0.5f;
    int spawned = 0;
};

/// Options for a quiet, repeatable playtest launch in a temporary data folder.
playtest::Options QuietOptions();

}  // namespace bench
