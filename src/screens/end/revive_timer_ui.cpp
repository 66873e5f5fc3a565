/*
 * Runs the countdown as one routine that steps the text and the bar once a second, while tweens
 * smooth the bar and shake the text between steps. The routine's handle is the record of the
 * current run, so a new start stops the old run first.
 */
#include "screens/end/revive_timer_ui.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace Varnel::UI {

void ReviveTimerUI::Fields(engine::FieldList& fields) {
    fields.Required("timerBar", timerBar);
    fields.Required("timerText", timerText);
    // The bar's fill is divided by this length, so it must stay above 0.
    fields.Optional("reviveSeconds", reviveSeconds, engine::AtLeast(0.001f));
}

void ReviveTimerUI::StartTimer() {
    StopTimer();
    // A fill still easing toward the last run's mark would pull the new bar down.
    engine::Tweens::Kill(*timerBar);
    timerRoutine = StartRoutine(TimerRoutine());
}

void ReviveTimerUI::StopTimer() {
    // Only the routine ends here; a fill already easing runs on to its mark.
    timerRoutine.Stop();
}

void ReviveTimerUI::SetTimerText(float remaimingTime) {
    timerText->SetText(engine::ToText(remaimingTime));
}

void ReviveTimerUI::ShakeTimerText() {
    engine::Tweens::Complete(timerText->GetTransform());  // settles a shake that is still going
    engine::Tween::ShakeScale(timerText->GetTransform(), 0.5f, engine::Vec3(0.5f), 10, 0, true);
}

void ReviveTimerUI::FillTimerBar(float endValue, float duration) {
    if (duration <= 0) {
        timerBar->SetFillAmount(endValue);
        return;
    }
    engine::Image& bar = *timerBar;
    engine::Tween::To<float>([&bar] { return bar.FillAmount(); }, [&bar](float fill) { bar.SetFillAmount(fill); },
                             endValue, duration, bar)
        .SetEase(engine::Ease::Linear);
}

engine::Routine ReviveTimerUI::TimerRoutine() {
    float remaining = reviveSeconds;
    SetTimerText(remaining);
    FillTimerBar(1, 0);
    co_await engine::Seconds(0.5f);
    while (remaining > 0) {
        remaining -= 1;
        // The bar eases toward the mark of the coming second while the text waits for it: with 10
        // seconds the first step goes to 9 / 10 = 0.9, and the text then reads 9.
        FillTimerBar(remaining / reviveSeconds, 1);
        co_await engine::Seconds(1);
        SetTimerText(remaining);
        ShakeTimerText();
    }
}

CONTENT_TYPE(ReviveTimerUI);

}  // namespace Varnel::UI
