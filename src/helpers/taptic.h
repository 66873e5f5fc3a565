#pragma once

#include <optional>

#include "platform/haptics.h"

/// Short haptic ticks for buttons, behind the player's vibration switch and a gate that lets one through every half
/// second of game time. The gate is shared: a `Success` right after a `Selection` is swallowed.
class Taptic {
public:
    /// The haptics' own switch; the settings screens write it from the saved vibration setting.
    static bool TapticOn();
    static void SetTapticOn(bool on);

    /// Answers whether a tick may play now, and if so closes the gate for `tapticDelay` seconds.
    static bool TapticReady();

    static void Selection() { Play(platform::HapticPreset::Selection); }
    static void Success() { Play(platform::HapticPreset::Success); }
    static void Warning() { Play(platform::HapticPreset::Warning); }
    static void Failure() { Play(platform::HapticPreset::Failure); }
    static void Light() { Play(platform::HapticPreset::LightImpact); }
    static void Medium() { Play(platform::HapticPreset::MediumImpact); }
    static void Heavy() { Play(platform::HapticPreset::HeavyImpact); }
    static void RigidImpact() { Play(platform::HapticPreset::RigidImpact); }
    static void SoftImpact() { Play(platform::HapticPreset::SoftImpact); }
    /// The device's standard buzz.
    static void Default() { Play(std::nullopt); }

private:
    struct State {
        float tapticDelay = 0.5f;  ///< Seconds of game time between two ticks.
        float tapticNextTime = 0;  ///< Game time after which the next tick may play.
        bool tapticReady = true;   ///< The gate's last answer.
    };

    static State& GetState();
    static void Play(std::optional<platform::HapticPreset> preset);
};
