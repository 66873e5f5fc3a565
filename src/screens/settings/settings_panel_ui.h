#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "screens/settings/base_settings_ui.h"

namespace Varnel::UI {

/// A full panel that scales in over a dimmed background. Nothing initialises it on its own: whoever places one calls
/// its `Init`.
class SettingsPanelUI final : public BaseSettingsUI {
public:
    void Fields(engine::FieldList& fields) override;
    /// Shows the sound, vibration and privacy buttons that are in use, and hides the others.
    void OnValidate() override;

    void TogglePanel() override;
    void Init() override;
    void OnCloseSettingsButtonClicked();
    /// Only ticks: what the button would open is not part of the game.
    void OnPrivacyPolicyButtonClicked();

private:
    void SetPanelInput(bool enabled);

    engine::Ref<engine::CanvasGroup> content;
    engine::Ref<engine::Transform> settingsHolder;  ///< The part of the panel that scales in.
    bool showPrivacyPolicyButton = false;
    engine::Ref<engine::Button> closeSettingsButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ease fadeEase = engine::Ease::InOutCubic;
    float fadeDuration = 0.5f;             ///< Seconds of every tween of the panel.
    float maxBackgroundFadeAlpha = 0.75f;  ///< The background's alpha while open.
};

}  // namespace Varnel::UI
