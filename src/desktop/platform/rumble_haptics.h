#pragma once

#include "platform/haptics.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): the library's own name for its device

namespace desktop {

/// Plays the haptic presets as short rumbles on the first rumble device there is, such as a game controller. Without
/// one it keeps its switch and stays still.
class RumbleHaptics final : public platform::Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;

    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void Play(platform::HapticPreset preset) override;
    void Vibrate() override;

private:
    void Rumble(float strength, unsigned milliseconds);

    _SDL_Haptic* device = nullptr;
    bool enabled = true;
};

}  // namespace desktop
