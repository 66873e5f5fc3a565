#include "desktop/audio/audio_output.h"

#include <span>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr auto QueuedSamples = static_cast<size_t>(AudioOutput::Ahead * engine::Mixer::SampleRate);

}  // namespace

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info("No sound: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = engine::Mixer::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    // SDL converts the mix to whatever the device takes, so the queue always holds it as it comes.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        engine::Log::Info("No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    buffer.resize(QueuedSamples);
    SDL_PauseAudioDevice(device, 0);
}

AudioOutput::~AudioOutput() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float AudioOutput::QueuedSeconds() const {
    if (device == 0) return 0;
    return static_cast<float>(SDL_GetQueuedAudioSize(device) / sizeof(float)) / engine::Mixer::SampleRate;
}

void AudioOutput::Update() {
    if (device == 0) return;
    const size_t queued = SDL_GetQueuedAudioSize(device) / sizeof(float);
    if (queued >= QueuedSamples) return;
    const std::span<float> due = std::span(buffer).first(QueuedSamples - queued);
    engine::Mixer::Mix(due);
    SDL_QueueAudio(device, due.data(), static_cast<uint32_t>(due.size_bytes()));
}

}  // namespace desktop
