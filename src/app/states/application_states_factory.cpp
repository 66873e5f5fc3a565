/*
 * Builds the application machine's table, in which the container creates one instance of each
 * state and the state's own type is the key that `Enter` looks up.
 */
#include "app/states/application_states_factory.h"

#include "app/progress/game_progress_controller.h"
#include "app/scenes/scene_loader.h"
#include "app/states/application_state_machine.h"
#include "app/states/game_application_state.h"
#include "app/states/loading_scene_application_state.h"
#include "app/states/startup_application_state.h"

Varnel::StateMachine::StateTable ApplicationStatesFactory::CreateStates() {
    Varnel::StateMachine::StateTable states;
    // The key has to name the created type, since the machine casts what it finds to the type it
    // asked for without a check.
    states.emplace(typeid(StartupApplicationState), _container->Create<StartupApplicationState>());
    states.emplace(typeid(LoadingSceneApplicationState), _container->Create<LoadingSceneApplicationState>());
    states.emplace(typeid(GameApplicationState), _container->Create<GameApplicationState>());
    return states;
}
