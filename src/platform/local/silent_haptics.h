#pragma once

#include <optional>
#include <vector>

#include "platform/haptics.h"

namespace platform {

/// Haptics without a motor: it keeps the switch and a list of what it played, which a test can read.
class SilentHaptics final : public Haptics {
public:
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void Play(HapticPreset preset) override { played.push_back(preset); }
    void Vibrate() override { played.push_back(std::nullopt); }

    /// In order; an empty entry is the standard buzz.
    std::vector<std::optional<HapticPreset>> played;

private:
    bool enabled = true;
};

}  // namespace platform
