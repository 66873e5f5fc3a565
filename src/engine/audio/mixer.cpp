/*
 * Mixes a fixed set of voices, held in the launch's state, into a buffer on request. `Play` fills
 * a voice, and each `Mix` adds its next samples and frees it at the end of its sound.
 */
#include "engine/audio/mixer.h"

#include <array>

#include "engine/audio/sound.h"
#include "engine/core/launch_state.h"
#include "engine/core/math.h"

namespace engine {
namespace {

struct Voice {
    Ref<const Sound> sound;
    size_t position = 0;  ///< The next sample.
    float volume = 0;
};

struct MixerState {
    std::array<Voice, Mixer::MostVoices> voices;
    float masterVolume = 1;
};

MixerState& State() {
    return LaunchState<MixerState>();
}

/// A free voice, or else the one nearest its end.
Voice& VoiceToUse() {
    Voice* chosen = nullptr;
    // Below any real progress, so that a voice is chosen even when none has moved yet. A voice at
    // 900 of 1000 samples is given up before one at 5000 of 10000.
    float furthest = -1;
    for (Voice& voice : State().voices) {
        const Sound* sound = voice.sound.Get();
        if (!sound) return voice;
        const float progress = static_cast<float>(voice.position) / static_cast<float>(sound->Samples().size());
        if (progress > furthest) {
            furthest = progress;
            chosen = &voice;
        }
    }
    return *chosen;
}

}  // namespace

void Mixer::Play(const Sound& sound, float volume) {
    // An empty sound would make the progress in `VoiceToUse` 0 / 0.
    if (sound.Samples().empty()) return;
    VoiceToUse() = {&sound, 0, Clamp01(volume)};
}

void Mixer::StopAll() {
    State().voices = {};
}

int Mixer::PlayingCount() {
    return static_cast<int>(
        std::ranges::count_if(State().voices, [](const Voice& voice) { return bool(voice.sound); }));
}

void Mixer::Mix(std::span<float> output) {
    MixerState& state = State();
    std::ranges::fill(output, 0.f);
    for (Voice& voice : state.voices) {
        const Sound* sound = voice.sound.Get();
        if (!sound) continue;
        const std::span<const float> samples = sound->Samples();
        // With 200 samples left and 512 asked for, 200 are added and the rest keeps the other
        // voices or silence. The subtraction relies on a sound's samples not shrinking while it
        // plays.
        const size_t count = std::min(output.size(), samples.size() - voice.position);
        const float gain = voice.volume * state.masterVolume;
        for (size_t i = 0; i < count; ++i) output[i] += samples[voice.position + i] * gain;
        voice.position += count;
        if (voice.position >= samples.size()) voice = {};
    }
    // Limited after the sum, since voices at 0.8 and 0.7 add up to 1.5.
    for (float& sample : output) sample = std::clamp(sample, -1.f, 1.f);
}

float Mixer::MasterVolume() {
    return State().masterVolume;
}

void Mixer::SetMasterVolume(float volume) {
    State().masterVolume = Clamp01(volume);
}

}  // namespace engine
