/*
 * Entering this state hands control to the progress controller, which opens the level.
 */
#include "app/states/startup_application_state.h"

#include "app/progress/game_progress_controller.h"

void StartupApplicationState::Enter() {
    _progressController->ToCurrentLevel();
}
