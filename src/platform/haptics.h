#pragma once

#include <memory>

namespace platform {

/// The named feels that a phone's haptics offer.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// The device's vibration motor, with one switch for all of it.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// Off means that nothing plays, whoever asks.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Play(HapticPreset preset) = 0;
    /// The device's standard buzz.
    virtual void Vibrate() = 0;

    /// Keeps the switch and remembers what it was asked to play, for a machine without a motor.
    static std::unique_ptr<Haptics> MakeLocal();
};

}  // namespace platform
