#include "desktop/audio/audio_output.h"

#include <span>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr auto QueuedSamples = static_cast<size_t>(AudioOutput::Ahead * engine::Mixer::SampleRate);

void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

/// The sound library that SDL loads writes lines of its own to standard error when a machine has no sound card. The
/// one line that says so is enough.
void QuietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaComplaint);
    }
    dlclose(alsa);
}

}  // namespace

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info("No sound: {}", SDL_GetError());
        return;
    }
    QuietenAlsa();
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
    const size_t samples = SDL_GetQueuedAudioSize(device) / sizeof(float);
    return static_cast<float>(samples) / engine::Mixer::SampleRate;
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
