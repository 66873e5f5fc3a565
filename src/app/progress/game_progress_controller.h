#pragma once

#include "app/saves/i_save_load_system.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class ApplicationStateMachine;

/// Holds the level number that start-up opens, writes it to the game record at every change, and turns a level into
/// the scene to load.
class GameProgressController final : public engine::Tracked {
public:
    GameProgressController(engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                           engine::Ref<ApplicationStateMachine> applicationStateMachine);

    int CurrentLevel() const { return _currentLevel; }
    /// Raises `OnProressChanged`, also when the level is the same.
    void SetCurrentLevel(int value);

    /// Takes the level from the game record, tells the present subscribers, and from then on saves every change.
    /// The save system must have been initialised.
    void Initialize();
    /// Stores the level, which saves it, and then loads its scene.
    void ToLevel(int level);
    void ToCurrentLevel();
    void NextLevel();
    /// The build index of a level's scene. The levels take turns through the scenes after the boot scene, and a level
    /// below 1 opens the first of them, the map, so that no saved level can strand the player.
    int GetLevelScene(int levelNumber) const;
    void Save();

    /// Raised after every change of the level.
    engine::Event<> OnProressChanged;
    /// The scenes of the build after the boot scene.
    const int LevelsCount;

private:
    /// Throws before the save system has been initialised.
    SaveLoadSystem::ProgressData& Progress() const;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<ApplicationStateMachine> _applicationStateMachine;
    int _currentLevel = 0;
};
