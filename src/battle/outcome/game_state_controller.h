#pragma once

#include "battle/level/level_config.h"
#include "engine/scene/component.h"

class EnemyController;
class EnemyProgressController;
class MenuUI;
class PauseController;
class UnlockWeaponController;
class Wall;
namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// Turns the two ends of a level into outcomes. When the wall falls it pauses the battle and opens the lose screen,
/// once for each fall. A win pays the level's rewards into the save and saves, reports the completion, sets the
/// level-won flag for the map, and 3 s later pauses the battle and opens the win screen, whatever happened meanwhile.
///
/// A level is won once and pays once. After the win the wall's fall is ignored, and a lose screen that is open then
/// closes, leaving the battle paused until the win screen opens.
class GameStateController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// The wall has fallen: the lose screen opens for the running level, unless it is open already or the level won.
    void LevelFailed();
    /// `currentLevel` is the number of levels complete with this one: the won level's index + 1.
    void LevelComplete(engine::Ref<EnemyController> enemyController, engine::Ref<LevelConfig> levelConfig,
                       int currentLevel);
    /// Unlocks the level's weapon, fills the win screen's shard cards and pays the shards, writes and pays the coins,
    /// raises `CompleteLevels` to `currentLevel` unless it is already higher, and saves. A save that fails is logged.
    void LevelCompleteReward(const LevelConfig& levelConfig, int currentLevel);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Revived() { loseScreenOpen = false; }
    engine::Routine WinRoutine();

    engine::Ref<EnemyProgressController> enemyProgressController;
    engine::Ref<Wall> wallController;
    engine::Ref<UnlockWeaponController> unlockWeaponController;
    engine::Ref<MenuUI> menuUI;
    engine::Ref<PauseController> pauseController;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    bool levelWon = false;
    /// From a fall until the revive that answers it: the wall reports every further hit while it is down.
    bool loseScreenOpen = false;
};
