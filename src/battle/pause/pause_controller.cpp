/*
 * Stores the state before touching the tweens or raising an event, so a subscriber that polls
 * `IsPause` reads the new value.
 */
#include "battle/pause/pause_controller.h"

#include "engine/content/content_types.h"
#include "engine/tween/tweens.h"

CONTENT_TYPE(PauseController);

void PauseController::SetPause(bool state) {
    isPause = state;
    if (state) {
        engine::Tweens::PauseAll();
        OnPauseStart.Raise();
    } else {
        engine::Tweens::ResumeAll();
        OnPauseEnd.Raise();
    }
}
