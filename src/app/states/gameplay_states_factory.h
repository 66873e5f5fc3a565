#pragma once

#include "app/states/state_machine.h"
#include "engine/scene/container.h"

/// Makes the battle's gameplay states with their dependencies.
class GameplayStatesFactory final {
public:
    explicit GameplayStatesFactory(engine::Ref<engine::Container> container) : _container(container) {}

    /// The play, win and lose states.
    Varnel::StateMachine::StateTable CreateStates();

private:
    engine::Ref<engine::Container> _container;
};
