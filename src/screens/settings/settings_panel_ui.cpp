/*
 * Shows the settings as a panel that appears over a dimmed background. The settings button and the
 * close button both lead to `TogglePanel`, which picks the direction from the open flag. Input is
 * switched on as the opening starts and off only when the closing fade has ended, and `Init` puts
 * the panel in its closed state without a fade.
 */
#include "screens/settings/settings_panel_ui.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "helpers/taptic.h"

namespace Varnel::UI {

void SettingsPanelUI::Fields(engine::FieldList& fields) {
    BaseSettingsUI::Fields(fields);
    fields.Required("content", content);
    fields.Required("settingsHolder", settingsHolder);
    fields.Optional("showPrivacyPolicyButton", showPrivacyPolicyButton);
    fields.Required("closeSettingsButton", closeSettingsButton);
    fields.Required("privacyPolicyButton", privacyPolicyButton);
    fields.Optional("fadeEase", fadeEase);
    fields.Optional("fadeDuration", fadeDuration, engine::AtLeast(0));
    fields.Optional("maxBackgroundFadeAlpha", maxBackgroundFadeAlpha, engine::Between(0, 1));
}

void SettingsPanelUI::OnValidate() {
    // The base class only declares and reads the sound and vibration flags; here they decide
    // whether the buttons are active.
    soundButton->GetObject().SetActive(showSoundButton);
    vibrationButton->GetObject().SetActive(showVibrationButton);
    privacyPolicyButton->GetObject().SetActive(showPrivacyPolicyButton);
}

void SettingsPanelUI::Init() {
    BaseSettingsUI::Init();
    // Alpha only makes the content invisible, so its input has to be switched off separately.
    SetPanelInput(false);
    content->SetAlpha(0);
    closeSettingsButton->OnClick.Subscribe(this, &SettingsPanelUI::OnCloseSettingsButtonClicked);
    privacyPolicyButton->OnClick.Subscribe(this, &SettingsPanelUI::OnPrivacyPolicyButtonClicked);
}

void SettingsPanelUI::OnCloseSettingsButtonClicked() {
    TogglePanel();
    Taptic::Selection();
}

void SettingsPanelUI::OnPrivacyPolicyButtonClicked() {
    Taptic::Selection();
}

void SettingsPanelUI::SetPanelInput(bool enabled) {
    // Both go together: a closed panel must neither react to clicks nor catch those meant for what
    // lies beneath it.
    content->SetInteractable(enabled);
    content->SetBlocksRaycasts(enabled);
}

void SettingsPanelUI::TogglePanel() {
    const bool wasOpen = IsOpened();
    // Flipped before the tweens start, so `IsOpened` gives the new state while the fade is still
    // running.
    SetOpened(!wasOpen);
    engine::CanvasGroup& group = *content;
    engine::Image& dim = *background;
    // `group` and `dim` are references, so the lambdas refer to the components and not to locals
    // of this call, and the tweens can use them after it returns.
    const auto groupAlpha = [&group] { return group.Alpha(); };
    const auto setGroupAlpha = [&group](float alpha) { group.SetAlpha(alpha); };
    const auto dimAlpha = [&dim] { return dim.Alpha(); };
    const auto setDimAlpha = [&dim](float alpha) { dim.SetAlpha(alpha); };
    if (!wasOpen) {
        SetPanelInput(true);
        // The content is fully visible at once on opening; only the holder's growth from half size
        // and the background's dimming take time.
        group.SetAlpha(1);
        engine::Tween::Scale(*settingsHolder, 1, fadeDuration).From(0.5f).SetEase(fadeEase);
        engine::Tween::To<float>(dimAlpha, setDimAlpha, maxBackgroundFadeAlpha, fadeDuration, dim)
            .From(0.f)
            .SetEase(fadeEase);
        return;
    }
    engine::Tween::To<float>(groupAlpha, setGroupAlpha, 0, fadeDuration, group).From(1.f).SetEase(fadeEase);
    // Lasts as long as the content's fade, so its completion can stand for both when it switches
    // the input off.
    engine::Tween::To<float>(dimAlpha, setDimAlpha, 0, fadeDuration, dim)
        .From(maxBackgroundFadeAlpha)
        .SetEase(fadeEase)
        .OnComplete([this] { SetPanelInput(false); });
}

CONTENT_TYPE(SettingsPanelUI);

}  // namespace Varnel::UI
