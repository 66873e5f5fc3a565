/*
 * Entering this state does nothing but ask the menu UI for the lose screen.
 */
#include "app/states/lose_game_state.h"

#include "screens/menu_ui.h"

void LoseGameState::Enter() {
    _menuUI->ShowLoseUI();
}
