#pragma once

#include "app/states/gameplay_states_factory.h"
#include "app/states/state_machine.h"
#include "engine/core/ref.h"

/// The battle scene's machine: play, or the win or lose screens that the developer cheats switch to.
class GameplayStateMachine final : public Varnel::StateMachine::StateMachine, public engine::Tracked {
public:
    explicit GameplayStateMachine(engine::Ref<GameplayStatesFactory> gameplayStatesFactory)
        : _gameplayStatesFactory(gameplayStatesFactory) {}

    void Initialize() override { SetStates(_gameplayStatesFactory->CreateStates()); }

private:
    engine::Ref<GameplayStatesFactory> _gameplayStatesFactory;
};
