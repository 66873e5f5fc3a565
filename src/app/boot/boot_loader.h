#pragma once

#include "engine/scene/container.h"
#include "engine/scene/routine.h"

class ApplicationStateMachine;
class GameProgressController;
class GameResourcesController;
class MenuUI;

namespace Varnel::Perfomance {
class AdaptivePerformanceController;
}

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// Runs the start-up: restores the saves and the settings, applies the saved quality, builds the application's states,
/// waits for the publisher's SDK and then opens the saved level's scene.
class BootLoader final : public engine::Tracked, public engine::EntryPoint {
public:
    BootLoader(engine::Ref<ApplicationStateMachine> applicationStateMachine,
               engine::Ref<GameProgressController> progressController, engine::Ref<SaveLoadSystem::ISaveLoadSystem> sls,
               engine::Ref<GameResourcesController> resourcesController, engine::Ref<MenuUI> menuUI,
               engine::Ref<Varnel::Perfomance::AdaptivePerformanceController> performanceController);

    /// Does what needs no waiting at once; the rest goes on by itself as the SDK comes up.
    void Initialize() override;

private:
    engine::Routine FinishWhenTheSdkIsReady();
    void EnterStartup();

    engine::Ref<ApplicationStateMachine> _applicationStateMachine;
    engine::Ref<GameProgressController> _progressController;
    engine::Ref<GameResourcesController> _resourcesController;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _sls;
    engine::Ref<MenuUI> _menuUI;
    engine::Ref<Varnel::Perfomance::AdaptivePerformanceController> _performanceController;
};
