/*
 * Holds the start-up, loading and play states. `Initialize` takes them from the factory and must
 * run before any state is entered, because the lookup throws while the machine has no table.
 */
#pragma once

#include "app/states/application_states_factory.h"
#include "app/states/state_machine.h"
#include "engine/core/ref.h"

/// Walks start-up, scene loading and play, for the whole launch.
class ApplicationStateMachine final : public Varnel::StateMachine::StateMachine, public engine::Tracked {
public:
    explicit ApplicationStateMachine(engine::Ref<ApplicationStatesFactory> applicationStatesFactory)
        : _applicationStatesFactory(applicationStatesFactory) {}

    void Initialize() override { SetStates(_applicationStatesFactory->CreateStates()); }

private:
    engine::Ref<ApplicationStatesFactory> _applicationStatesFactory;
};
