#pragma once

#include <vector>

#include "battle/level/level_config.h"
#include "battle/waves/enemy_info.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class EnemyController;
class EnemyFactory;
class EnemySpawnArea;
class MenuUI;
class PauseController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::SceneFader {
class SceneFaderController;
}

/// Runs one level of the battle: it takes the mission that the map chose, uncovers the screen and reports the start,
/// then starts the waves at the times the level gives. Each wave spawns its stages one after another at random points
/// of the spawn areas, and the level is won when the last enemy dies after the last wave has started.
class EnemyProgressController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Starts the chosen level. A battle that starts with no mission chosen goes back to the map.
    void SetNewLevel();

    /// The running level's 0-based index.
    int Level() const { return currentLevel; }
    engine::Ref<LevelConfig> RunningLevel() const { return levelConfig; }
    /// The enemies spawned and not yet dead, in spawn order.
    const std::vector<engine::Ref<EnemyController>>& SpawnedEnemies() const { return spawnedEnemies; }

    /// Forgets the enemy, and wins the level when it was the last one and every wave has started.
    void OnEnemyDead(engine::Ref<EnemyController> enemy);
    /// A point of a spawn area drawn at random.
    engine::Vec3 GetRandomSpawnPosition() const;
    /// The stage's enemy type with a freshly rolled tier.
    EnemyInfo GetEnemyFromWave(int waveIndex, int waveStageIndex) const;
    /// Rolls the tier from the stage's shares, taken in list order; `None` when the roll is above their sum.
    EnemyInfo& GetEnemyTier(const LevelConfig::EnemySettings& settings, EnemyInfo& info) const;

    /// Raised once per level, by the death that wins it: that enemy, the level, and the level's index + 1.
    engine::Event<engine::Ref<EnemyController>, engine::Ref<LevelConfig>, int> OnLevelComplete;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine WaveRoutine();
    engine::Routine SpawnRoutine(int waveIndex);
    /// False, with the reason logged, when no tier of the stage can give an enemy to place.
    bool CanSpawnStage(int waveIndex, int waveStageIndex) const;
    /// One try at placing an enemy of the stage. False when the roll found no template or the point was taken.
    bool TrySpawnEnemy(int waveIndex, int waveStageIndex);

    engine::LayerMask enemyLayer;  ///< Where the spawn test looks for enemies.
    std::vector<engine::Ref<EnemySpawnArea>> spawnAreas;
    engine::Ref<engine::Container> diContainer;
    engine::Ref<MenuUI> menuUI;
    engine::Ref<Varnel::SceneFader::SceneFaderController> sceneFaderController;
    engine::Ref<PauseController> pauseController;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Ref<LevelConfig> levelConfig;
    int currentWave = 0;  ///< How many waves have started.
    int currentLevel = 0;
    engine::Ref<EnemyFactory> enemyFactory;
    std::vector<engine::Ref<EnemyController>> spawnedEnemies;
    /// Enemies that a wave still places after the win may die too; the level pays only once.
    bool levelCompleted = false;
};
