/*
 * Makes the shared services available to every scene's container. Fields takes in the ten objects
 * that already exist on the application object, and InstallBindings binds each of them as it
 * stands, next to the classes that the container builds itself. The boot loader's constructor
 * arguments all come from these bindings, so removing one can stop the boot scene from starting.
 */
#include "app/installers/application_installer.h"

#include "app/input/input_system.h"
#include "app/input/swipe_system.h"
#include "app/progress/game_progress_controller.h"
#include "app/progress/game_resources_controller.h"
#include "app/saves/save_load_system_binary_file.h"
#include "app/scenes/scene_fader_controller.h"
#include "app/scenes/scene_loader.h"
#include "app/states/application_state_machine.h"
#include "app/states/application_states_factory.h"
#include "battle/pause/pause_controller.h"
#include "engine/content/fields.h"
#include "screens/menu_ui.h"
#include "screens/score/coins_animator.h"
#include "services/developer_tools/developer_panel.h"
#include "services/developer_tools/perfomance_tester.h"
#include "services/developer_tools/qa_console.h"
#include "services/quality/adaptive_performance_controller.h"

namespace Installers {

CONTENT_TYPE(ApplicationInstaller);

// Each key is spelled exactly like its member, with or without the leading underscore, and the
// content that fills the fields has to use the same spelling.
void ApplicationInstaller::Fields(engine::FieldList& fields) {
    fields.Required("_menuUI", _menuUI);
    fields.Required("_inputSystem", _inputSystem);
    fields.Required("_swipeSystem", _swipeSystem);
    fields.Required("sceneFaderController", sceneFaderController);
    fields.Required("_developerPanel", _developerPanel);
    fields.Required("_coinsAnimator", _coinsAnimator);
    fields.Required("_perfomanceTester", _perfomanceTester);
    fields.Required("_qaConsole", _qaConsole);
    fields.Required("_adaptivePerformanceController", _adaptivePerformanceController);
    fields.Required("pauseController", pauseController);
}

void ApplicationInstaller::InstallBindings(engine::Container& container) {
    container.Bind<ApplicationStatesFactory>();
    container.BindInstance(pauseController);
    // The progress controller bound below takes this machine in its constructor, and so does the
    // boot loader.
    container.Bind<ApplicationStateMachine>();
    container.BindInstance(_qaConsole);
    container.BindInstance(_menuUI).NonLazy();
    container.BindInstance(_inputSystem);
    // The swipe system resolves the input system when it is injected, so the two have to be bound
    // together.
    container.BindInstance(_swipeSystem);
    container.BindInstance(_developerPanel);
    container.BindInstance(_coinsAnimator);
    container.BindInstance(_perfomanceTester);
    container.BindInstance(sceneFaderController);
    // The progress and resources controllers ask for the interface alone, so this line decides
    // which implementation stores their records.
    container.Bind<SaveLoadSystem::ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>().NonLazy();
    container.Bind<GameResourcesController>().NonLazy();
    container.Bind<GameProgressController>().NonLazy();
    container.Bind<SceneLoader>().NonLazy();
    container.BindInstance(_adaptivePerformanceController).NonLazy();
}

}  // namespace Installers
