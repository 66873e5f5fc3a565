#pragma once

#include "battle/level/level_config.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class MenuUI;
class PauseController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::SceneFader {
class SceneFaderController;
}

/// Runs one level of the battle: it takes the mission that the map chose, uncovers the screen and reports the start.
class EnemyProgressController final : public engine::Component {
public:
    void Inject(engine::Container& container) override;

    /// Starts the chosen level. A battle that starts with no mission chosen goes back to the map.
    void SetNewLevel();

    /// The running level's 0-based index.
    int Level() const { return currentLevel; }
    engine::Ref<LevelConfig> RunningLevel() const { return levelConfig; }

private:
    void OnStart() override;

    engine::Ref<MenuUI> menuUI;
    engine::Ref<Varnel::SceneFader::SceneFaderController> sceneFaderController;
    engine::Ref<PauseController> pauseController;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Ref<LevelConfig> levelConfig;
    int currentWave = 0;  ///< How many waves have started.
    int currentLevel = 0;
};
