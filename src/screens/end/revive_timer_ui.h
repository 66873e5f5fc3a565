#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Varnel::UI {

/// The countdown of the revive offer: whole seconds in a text that shakes at each tick, and a bar that empties. It
/// only shows the time: nothing happens when it runs out.
///
/// With 10 seconds the text reads 10 at the start, 9 at 1.5 s, 8 at 2.5 s and so on, and 0 at 10.5 s, when the bar
/// has just emptied.
class ReviveTimerUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Starts the countdown from the beginning, ending one that is running.
    void StartTimer();
    void StopTimer();
    /// Shows the seconds in the default number format: whole seconds without decimals.
    void SetTimerText(float remaimingTime);
    void ShakeTimerText();
    /// Tweens the bar's fill to `endValue` over `duration` seconds, or sets it at once when the duration is not
    /// above 0.
    void FillTimerBar(float endValue, float duration);

    bool IsRunning() const { return timerRoutine.IsRunning(); }

private:
    engine::Routine TimerRoutine();

    engine::Ref<engine::Image> timerBar;
    engine::Ref<engine::Text> timerText;
    float reviveSeconds = 10;  ///< Length of the countdown in seconds of game time.
    engine::RoutineHandle timerRoutine;
};

}  // namespace Varnel::UI
