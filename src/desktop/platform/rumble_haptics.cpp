/*
 * Turns each haptic preset into a strength and a length, and plays them through SDL's simple
 * rumble on one device. The constructor decides whether there is a device; after that a null
 * pointer or a switched-off flag makes the calls do nothing.
 */
#include "desktop/platform/rumble_haptics.h"

#include <SDL.h>

namespace desktop {
namespace {

struct Feel {
    float strength;  ///< 0..1
    unsigned milliseconds;
};

Feel FeelOf(platform::HapticPreset preset) {
    using platform::HapticPreset;
    switch (preset) {
        case HapticPreset::Selection: return {0.25f, 15};
        case HapticPreset::Success: return {0.5f, 60};
        case HapticPreset::Warning: return {0.6f, 90};
        case HapticPreset::Failure: return {0.8f, 140};
        case HapticPreset::LightImpact: return {0.3f, 25};
        case HapticPreset::MediumImpact: return {0.55f, 35};
        case HapticPreset::HeavyImpact: return {0.85f, 50};
        case HapticPreset::RigidImpact: return {1.f, 20};
        case HapticPreset::SoftImpact: return {0.4f, 60};
    }
    // Reached only by a value outside the listed presets.
    return {0.5f, 30};
}

}  // namespace

RumbleHaptics::RumbleHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    device = SDL_HapticOpen(0);
    // SDL needs this set-up before it can play a rumble. A device that refuses it is closed and
    // forgotten, so a non-null pointer means one that is ready.
    if (device && SDL_HapticRumbleInit(device) != 0) {
        SDL_HapticClose(device);
        device = nullptr;
    }
}

RumbleHaptics::~RumbleHaptics() {
    if (device) SDL_HapticClose(device);
}

void RumbleHaptics::Play(platform::HapticPreset preset) {
    const Feel feel = FeelOf(preset);
    Rumble(feel.strength, feel.milliseconds);
}

void RumbleHaptics::Vibrate() {
    Rumble(0.7f, 400);
}

void RumbleHaptics::Rumble(float strength, unsigned milliseconds) {
    if (enabled && device) SDL_HapticRumblePlay(device, strength, milliseconds);
}

}  // namespace desktop
