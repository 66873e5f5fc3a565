/*
 * Pops a screen's panels in one after another: a routine scales them all to 0, then waits out each
 * panel's delay and starts its scale tween. The routine and the tweens outlive the call that
 * started them, so both ways of hiding end them before the base hides the screen.
 */
#include "screens/kit/animated_panels_screen_ui.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

namespace Varnel::UI {

void UIElementAppearData::Fields(engine::FieldList& fields) {
    fields.Required("elementTransform", elementTransform);
    fields.Optional("startValue", startValue);
    fields.Optional("endValue", endValue);
    fields.Optional("appearElementTime", appearElementTime, engine::AtLeast(0));
    fields.Optional("appearElementDelay", appearElementDelay, engine::AtLeast(0));
    fields.Optional("appearElementEase", appearElementEase);
}

void AnimatedPanelsScreenUI::Fields(engine::FieldList& fields) {
    BaseCanvasGroupUI::Fields(fields);
    fields.Optional("panels", panels);
}

void AnimatedPanelsScreenUI::Show() {
    BaseCanvasGroupUI::Show();
    // A second show during the pop-in must end the first routine, or two would drive the same
    // panels.
    StopAppearing();
    appearing = StartRoutine(AppearCoroutine());
}

void AnimatedPanelsScreenUI::Hide() {
    KillElementsTweens();
    StopAppearing();
    BaseCanvasGroupUI::Hide();
}

void AnimatedPanelsScreenUI::HideInstant() {
    KillElementsTweens();
    StopAppearing();
    BaseCanvasGroupUI::HideInstant();
    // This follows the kill above, as a running tween would scale the panel up again.
    for (const UIElementAppearData& panel : panels) panel.elementTransform->SetLocalScale(0);
}

engine::Routine AnimatedPanelsScreenUI::AppearCoroutine() {
    KillElementsTweens();
    for (const UIElementAppearData& panel : panels) panel.elementTransform->SetLocalScale(0);
    for (size_t index = 0; index < panels.size(); ++index) {
        // Tweens are not awaited, so delays add up but durations do not: delays of 0.2 and 0.3
        // start the panels at 0.2 s and 0.5 s.
        co_await engine::RealSeconds(panels[index].appearElementDelay);
        const UIElementAppearData& panel = panels[index];
        engine::Tween::Scale(*panel.elementTransform, panel.endValue, panel.appearElementTime)
            .From(panel.startValue)
            .SetEase(panel.appearElementEase)
            .SetIgnorePauseAll();
    }
}

void AnimatedPanelsScreenUI::KillElementsTweens() {
    for (const UIElementAppearData& panel : panels) engine::Tweens::Kill(*panel.elementTransform);
}

void AnimatedPanelsScreenUI::StopAppearing() {
    appearing.Stop();
    appearing = {};
}

CONTENT_TYPE(AnimatedPanelsScreenUI);

}  // namespace Varnel::UI
