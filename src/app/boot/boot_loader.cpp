/*
 * Brings the game up in a fixed order and then hands control to the startup state. Initialize
 * starts the services in turn and tests the SDK's flag: if it is set, EnterStartup runs within the
 * same call, otherwise a routine waits for the flag and makes that call later. On both paths the
 * services have been started before the state is entered.
 */
#include "app/boot/boot_loader.h"

#include "app/progress/game_progress_controller.h"
#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "app/states/application_state_machine.h"
#include "app/states/startup_application_state.h"
#include "engine/core/application.h"
#include "publisher_sdk/facade/analytics_helper.h"
#include "publisher_sdk/facade/corvask.h"
#include "screens/menu_ui.h"
#include "services/quality/adaptive_performance_controller.h"

BootLoader::BootLoader(engine::Ref<ApplicationStateMachine> applicationStateMachine,
                       engine::Ref<GameProgressController> progressController,
                       engine::Ref<SaveLoadSystem::ISaveLoadSystem> sls,
                       engine::Ref<GameResourcesController> resourcesController, engine::Ref<MenuUI> menuUI,
                       engine::Ref<Varnel::Perfomance::AdaptivePerformanceController> performanceController)
    : _applicationStateMachine(applicationStateMachine),
      _progressController(progressController),
      _resourcesController(resourcesController),
      _sls(sls),
      _menuUI(menuUI),
      _performanceController(performanceController) {}

void BootLoader::Initialize() {
    engine::App().targetFrameRate = 60;
    // The save system comes first because the progress controller reads the saved level as it
    // starts, and throws while there is no game record.
    _sls->Initialize();
    _resourcesController->Initialize();
    _progressController->Initialize();
    _applicationStateMachine->Initialize();
    _menuUI->Initialize();
    _performanceController->Initialize();
    AnalyticsHelper::Init();
    if (Corvask::initialized()) {
        EnterStartup();
        return;
    }
    engine::StartTask(*this, FinishWhenTheSdkIsReady());
}

engine::Routine BootLoader::FinishWhenTheSdkIsReady() {
    // The SDK sets its flag on every path, failed requests included, so this wait ends.
    const auto ready = [] { return Corvask::initialized(); };
    co_await engine::Until(ready);
    EnterStartup();
}

void BootLoader::EnterStartup() {
    // Both paths get here only with the SDK's flag set, so the load time is logged once the SDK is
    // up and before the state changes.
    Corvask::LogGameLoadTime();
    _applicationStateMachine->Enter<StartupApplicationState>();
}
