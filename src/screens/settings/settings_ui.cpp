/*
 * Flips the menu's opened flag and runs a per-frame routine that fades the background and the
 * switch buttons to match it. The flag changes at once, but the buttons go inactive only after a
 * closing fade has run to its end. A toggle in between therefore stops the old routine first, or
 * two fades would write the same alpha.
 */
#include "screens/settings/settings_ui.h"

#include "engine/core/clock.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::UI {

void SettingsUI::TogglePanel() {
    SetOpened(!IsOpened());
    StopAllRoutines();
    StartRoutine(OpenClose(IsOpened()));
}

engine::Routine SettingsUI::OpenClose(bool open) {
    float elapsed = 0;
    if (open) {
        if (showSoundButton) Extensions::SetActive(*soundButton);
        if (showVibrationButton) Extensions::SetActive(*vibrationButton);
    }
    while (elapsed < fadeDuration) {
        elapsed += engine::Clock::Delta();
        SetAlpha(open ? elapsed / fadeDuration : 1 - elapsed / fadeDuration);
        co_await engine::NextFrame();
    }
    // The loop can overshoot: 0.19 s plus a frame of 0.03 s gives a ratio of 1.1, so the end value
    // is set exactly here.
    SetAlpha(open ? 1 : 0);
    if (!open) {
        if (showSoundButton) Extensions::SetInactive(*soundButton);
        if (showVibrationButton) Extensions::SetInactive(*vibrationButton);
    }
}

void SettingsUI::SetAlpha(float alpha) {
    const engine::Ref<engine::Graphic> graphics[] = {background, sound, vibration,
                                                     soundButton->GetComponent<engine::Image>(),
                                                     vibrationButton->GetComponent<engine::Image>()};
    for (const engine::Ref<engine::Graphic>& graphic : graphics) {
        if (graphic) graphic->SetColor(Extensions::WithAlpha(graphic->GetColor(), alpha));
    }
}

CONTENT_TYPE(SettingsUI);

}  // namespace Varnel::UI
