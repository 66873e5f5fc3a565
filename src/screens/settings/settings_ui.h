#pragma once

#include "engine/scene/routine.h"
#include "screens/settings/base_settings_ui.h"

namespace Varnel::UI {

/// The corner menu: the switch buttons fade in beside the settings button, over 0.2 s.
class SettingsUI final : public BaseSettingsUI {
public:
    /// Opening or closing again mid-way stops the fade that runs and fades the other way from full.
    void TogglePanel() override;

private:
    static constexpr float fadeDuration = 0.2f;

    engine::Routine OpenClose(bool open);
    void SetAlpha(float alpha);
};

}  // namespace Varnel::UI
