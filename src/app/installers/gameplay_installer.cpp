/*
 * Binds the gameplay states factory, the state machine and the loader in one container. They
 * belong together, because GameplayLoader resolves the machine on injection and then enters its
 * first state.
 */
#include "app/installers/gameplay_installer.h"

#include "app/boot/gameplay_loader.h"
#include "app/states/gameplay_state_machine.h"
#include "app/states/gameplay_states_factory.h"
#include "engine/content/content_types.h"

namespace Installers {

CONTENT_TYPE(GameplayInstaller);

void GameplayInstaller::InstallBindings(engine::Container& container) {
    SetupGameplayStateMachine(container);
    container.Bind<GameplayLoader>().NonLazy();
}

void GameplayInstaller::SetupGameplayStateMachine(engine::Container& container) {
    container.Bind<GameplayStatesFactory>();
    container.Bind<GameplayStateMachine>();
}

}  // namespace Installers
