/*
 * Adds the boot scene's single binding. The boot loader's six constructor arguments are not bound
 * here: they are found through the application's container, where ApplicationInstaller binds them.
 */
#include "app/installers/boot_installer.h"

#include "app/boot/boot_loader.h"
#include "app/progress/game_progress_controller.h"
#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "app/states/application_state_machine.h"
#include "engine/content/content_types.h"
#include "screens/menu_ui.h"
#include "services/quality/adaptive_performance_controller.h"

namespace Installers {

CONTENT_TYPE(BootInstaller);

void BootInstaller::InstallBindings(engine::Container& container) {
    container.Bind<BootLoader>().NonLazy();
}

}  // namespace Installers
