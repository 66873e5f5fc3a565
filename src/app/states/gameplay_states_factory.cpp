/*
 * Builds the battle machine's table, with one container-made instance of each state stored under
 * its own type, the key by which `Enter` finds it and casts it back.
 */
#include "app/states/gameplay_states_factory.h"

#include "app/states/game_state.h"
#include "app/states/lose_game_state.h"
#include "app/states/win_game_state.h"
#include "screens/menu_ui.h"

Varnel::StateMachine::StateTable GameplayStatesFactory::CreateStates() {
    Varnel::StateMachine::StateTable states;
    states.emplace(typeid(GameState), _container->Create<GameState>());
    states.emplace(typeid(WinGameState), _container->Create<WinGameState>());
    states.emplace(typeid(LoseGameState), _container->Create<LoseGameState>());
    return states;
}
