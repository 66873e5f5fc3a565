#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The battle's pause: a flag that the battle's loops poll, two events for what freezes itself, and a switch for
/// every running tween. Game time goes on; screens, dialogs and the curtain keep their own tweens running.
class PauseController final : public engine::Component {
public:
    bool IsPause() const { return isPause; }
    /// Pauses or resumes every tween and raises the matching event, also when the state does not change.
    void SetPause(bool state);

    engine::Event<> OnPauseStart;
    engine::Event<> OnPauseEnd;

private:
    bool isPause = false;
};
