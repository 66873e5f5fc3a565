/*
 * Passes ticks on to the installed haptics service, behind its switch and a time gate whose state
 * all callers share.
 */
#include "helpers/taptic.h"

#include "engine/core/clock.h"
#include "platform/service.h"

bool Taptic::TapticOn() {
    return platform::Service<platform::Haptics>::Get().IsEnabled();
}

void Taptic::SetTapticOn(bool on) {
    platform::Service<platform::Haptics>::Get().SetEnabled(on);
}

bool Taptic::TapticReady() {
    State& state = GetState();
    const auto now = static_cast<float>(engine::Clock::Time());
    state.tapticReady = now > state.tapticNextTime;
    if (state.tapticReady) state.tapticNextTime = now + state.tapticDelay;
    return state.tapticReady;
}

Taptic::State& Taptic::GetState() {
    return engine::LaunchState<State>();
}

void Taptic::Play(std::optional<platform::HapticPreset> preset) {
    // The switch is asked first because `TapticReady` closes the gate as it answers; a tick
    // stopped by the switch leaves the gate as it was.
    if (!TapticOn() || !TapticReady()) return;
    platform::Haptics& haptics = platform::Service<platform::Haptics>::Get();
    if (preset) {
        haptics.Play(*preset);
    } else {
        haptics.Vibrate();
    }
}
