/*
 * Keeps the current level in memory and in the game record, and opens scenes by it. A change goes
 * through SetCurrentLevel, whose event triggers Save once Initialize has subscribed it; ToLevel
 * then enters the loading state with the level's scene index.
 */
#include "app/progress/game_progress_controller.h"

#include <stdexcept>

#include "app/states/application_state_machine.h"
#include "app/states/loading_scene_application_state.h"
#include "engine/core/math.h"
#include "engine/scene/scenes.h"

GameProgressController::GameProgressController(engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                               engine::Ref<ApplicationStateMachine> applicationStateMachine)
    : LevelsCount(engine::Scenes::CountInBuild() - 1),
      _saveLoadSystem(saveLoadSystem),
      _applicationStateMachine(applicationStateMachine) {}

SaveLoadSystem::ProgressData& GameProgressController::Progress() const {
    if (!_saveLoadSystem->Data()) throw std::logic_error("The level is read before the save system is initialised");
    return _saveLoadSystem->Data()->Progress;
}

void GameProgressController::SetCurrentLevel(int value) {
    _currentLevel = value;
    OnProressChanged.Raise();
}

void GameProgressController::Initialize() {
    _currentLevel = Progress().Level;
    OnProressChanged.Raise();
    // Subscribed after the raise above, so that announcing the level just loaded does not write it
    // straight back to the file.
    OnProressChanged.Subscribe(this, &GameProgressController::Save);
}

void GameProgressController::ToLevel(int level) {
    SetCurrentLevel(level);
    _applicationStateMachine->Enter<LoadingSceneApplicationState>(GetLevelScene(level));
}

void GameProgressController::ToCurrentLevel() {
    ToLevel(_currentLevel);
}

void GameProgressController::NextLevel() {
    // At the largest integer the level stays where it is instead of overflowing.
    ToLevel(engine::SaturatingAdd(_currentLevel, 1));
}

int GameProgressController::GetLevelScene(int levelNumber) const {
    // The second test also keeps the remainder below from dividing by zero.
    if (levelNumber < 1 || LevelsCount < 1) return 1;
    // With 3 level scenes, level 3 gives 2 % 3 + 1 = 3 and level 4 gives 3 % 3 + 1 = 1, the first
    // again.
    return (levelNumber - 1) % LevelsCount + 1;
}

void GameProgressController::Save() {
    Progress().Level = _currentLevel;
    _saveLoadSystem->SaveGame();
}
