/*
 * Keeps each switch the same in three places: the settings record, the icon and the device. The
 * setters write all three, and the click handlers flip the recorded value through them and then
 * save. `Init` sends the recorded values through the same setters, so it needs the injected save
 * system and the content references to be in place.
 */
#include "screens/settings/base_settings_ui.h"

#include "app/saves/i_save_load_system.h"
#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "helpers/taptic.h"

namespace Varnel::UI {

void BaseSettingsUI::Fields(engine::FieldList& fields) {
    fields.Optional("showSoundButton", showSoundButton);
    fields.Optional("showVibrationButton", showVibrationButton);
    fields.Required("settingsButton", settingsButton);
    fields.Required("soundButton", soundButton);
    fields.Required("vibrationButton", vibrationButton);
    fields.Required("sound", sound);
    fields.Required("vibration", vibration);
    fields.Required("background", background);
    fields.Required("soundOn", soundOn);
    fields.Required("soundOff", soundOff);
    fields.Required("vibrationOn", vibrationOn);
    fields.Required("vibrationOff", vibrationOff);
}

void BaseSettingsUI::Inject(engine::Container& container) {
    _saveLoadSystem = container.Resolve<::SaveLoadSystem::ISaveLoadSystem>();
}

void BaseSettingsUI::Init() {
    settingsButton->OnClick.Subscribe(this, &BaseSettingsUI::OnSettingsButtonClicked);
    soundButton->OnClick.Subscribe(this, &BaseSettingsUI::OnSoundButtonClicked);
    vibrationButton->OnClick.Subscribe(this, &BaseSettingsUI::OnVibrationButtonClicked);
    // Writes the recorded value back unchanged; the call is made for its effect on the icon and
    // the mixer, and nothing needs saving.
    SetSound(SaveLoadSystem().SettingsData()->SoundEnabled);
    SetVibration(SaveLoadSystem().SettingsData()->VibrationEnabled);
}

void BaseSettingsUI::OnSettingsButtonClicked() {
    // Opening is left to the derived class, while the tick is the same for each kind of screen.
    TogglePanel();
    Taptic::Selection();
}

void BaseSettingsUI::OnSoundButtonClicked() {
    SetSound(!SaveLoadSystem().SettingsData()->SoundEnabled);
    // `SetSound` changes only the record in memory, so the handler has to save after it.
    SaveLoadSystem().SaveSettings();
    Taptic::Selection();
}

void BaseSettingsUI::OnVibrationButtonClicked() {
    // The tick comes after the switch, so switching vibration off is silent.
    SetVibration(!SaveLoadSystem().SettingsData()->VibrationEnabled);
    SaveLoadSystem().SaveSettings();
    Taptic::Selection();
}

void BaseSettingsUI::SetVibration(bool enable) {
    SaveLoadSystem().SettingsData()->VibrationEnabled = enable;
    vibration->SetSprite(enable ? vibrationOn : vibrationOff);
    // Passes the switch on to `Taptic` itself, so callers such as the click handlers can ask for a
    // tick without checking the setting.
    Taptic::SetTapticOn(enable);
}

void BaseSettingsUI::SetSound(bool enable) {
    SaveLoadSystem().SettingsData()->SoundEnabled = enable;
    sound->SetSprite(enable ? soundOn : soundOff);
    // Works on the master volume, with only full and silent as levels; a volume in between would
    // not be restored by switching sound back on.
    engine::Mixer::SetMasterVolume(enable ? 1 : 0);
}

}  // namespace Varnel::UI
