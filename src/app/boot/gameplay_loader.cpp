/*
 * Fetches the state machine on injection, which Initialize relies on, and initialises the machine
 * before entering GameState.
 */
#include "app/boot/gameplay_loader.h"

#include "app/states/game_state.h"
#include "app/states/gameplay_state_machine.h"

void GameplayLoader::Inject(engine::Container& container) {
    _gameplayStateMachine = container.Resolve<GameplayStateMachine>();
}

void GameplayLoader::Initialize() {
    _gameplayStateMachine->Initialize();
    _gameplayStateMachine->Enter<GameState>();
}
