#pragma once

#include "app/states/state_machine.h"
#include "engine/scene/container.h"

/// Makes the application's states with their dependencies.
class ApplicationStatesFactory final {
public:
    explicit ApplicationStatesFactory(engine::Ref<engine::Container> container) : _container(container) {}

    /// The start-up, scene-loading and play states.
    Varnel::StateMachine::StateTable CreateStates();

private:
    engine::Ref<engine::Container> _container;
};
