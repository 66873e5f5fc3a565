#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::UI {

/// The sound and vibration switches. It applies the saved settings when it is initialised and saves every change;
/// how the settings open and close is up to each kind of screen. It has no start hook: `Init` runs when called.
class BaseSettingsUI : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    bool IsOpened() const { return isOpened; }

    /// Opens or closes the settings, flipping `IsOpened`.
    virtual void TogglePanel() = 0;
    /// Wires the buttons and applies the saved switches. Run once: a second run wires every button twice.
    virtual void Init();
    virtual void OnSettingsButtonClicked();
    virtual void OnSoundButtonClicked();
    virtual void OnVibrationButtonClicked();
    /// These apply a switch to the settings record, the icon and the device without saving.
    virtual void SetVibration(bool enable);
    virtual void SetSound(bool enable);

protected:
    void SetOpened(bool value) { isOpened = value; }
    ::SaveLoadSystem::ISaveLoadSystem& SaveLoadSystem() const { return *_saveLoadSystem; }

    bool showSoundButton = false;      ///< The sound button is in use.
    bool showVibrationButton = false;  ///< The vibration button is in use.
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> vibrationButton;
    engine::Ref<engine::Image> sound;
    engine::Ref<engine::Image> vibration;
    engine::Ref<engine::Image> background;  ///< Faded by the opening and closing.
    engine::Ref<engine::Sprite> soundOn;
    engine::Ref<engine::Sprite> soundOff;
    engine::Ref<engine::Sprite> vibrationOn;
    engine::Ref<engine::Sprite> vibrationOff;

private:
    engine::Ref<::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    bool isOpened = false;
};

}  // namespace Varnel::UI
