/*
 * Entering this state does nothing but ask the menu UI for the win screen.
 */
#include "app/states/win_game_state.h"

#include "screens/menu_ui.h"

void WinGameState::Enter() {
    _menuUI->ShowWinUI();
}
