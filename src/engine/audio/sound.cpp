#include "engine/audio/sound.h"

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace engine {

CONTENT_TYPE(Sound);

void SoundLayer::Fields(FieldList& fields) {
    fields.Optional("wave", wave);
    fields.Optional("frequency", frequency, Between(1, 20000));
    fields.Optional("endFrequency", endFrequency, Between(1, 20000));
    fields.Optional("volume", volume, Between(0, 1));
    fields.Optional("delay", delay, AtLeast(0));
    fields.Optional("attack", attack, AtLeast(0));
    fields.Optional("decay", decay, AtLeast(0));
    fields.Optional("cutoff", cutoff, Between(1, 20000));
    fields.Optional("endCutoff", endCutoff, Between(1, 20000));
}

void Sound::Fields(FieldList& fields) {
    fields.Optional("duration", duration, Between(0.01f, 5));
    fields.Optional("volume", volume, Between(0, 1));
    fields.Optional("release", release, AtLeast(0));
    fields.Required("layers", layers);
}

namespace {

constexpr double TwoPi = 6.283185307179586;

/// From `start` to `end` along an exponential path, as pitch and brightness are heard.
double Sweep(double start, double end, double progress) {
    return start * std::pow(end / start, progress);
}

double Wave(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine: return std::sin(TwoPi * phase);
        case Waveform::Square: return phase < 0.5 ? 1 : -1;
        case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Waveform::Saw: return 2 * phase - 1;
        case Waveform::Noise: return 0;
    }
    return 0;
}

double Envelope(const SoundLayer& layer, double time) {
    if (time < layer.attack) return time / layer.attack;
    return layer.decay > 0 ? std::exp(-(time - layer.attack) / layer.decay) : 1;
}

/// Adds one layer to the samples. The noise comes from a stream of its own, so a sound is the same on every load.
void Render(const SoundLayer& layer, float duration, std::span<float> samples, uint64_t seed) {
    RandomStream noise(seed);
    const double rate = Mixer::SampleRate;
    const double endFrequency = layer.endFrequency.value_or(layer.frequency);
    double phase = 0;
    double held = noise.Range(-1.f, 1.f);
    double next = noise.Range(-1.f, 1.f);
    double filtered = 0;
    for (size_t i = static_cast<size_t>(layer.delay * rate); i < samples.size(); ++i) {
        const double progress = static_cast<double>(i) / rate / duration;
        phase += Sweep(layer.frequency, endFrequency, progress) / rate;
        if (layer.wave == Waveform::Noise && phase >= 1) {
            held = next;
            next = noise.Range(-1.f, 1.f);
        }
        phase -= std::floor(phase);
        // Noise moves in straight lines between its values, which keeps a low rumble from buzzing.
        double value = layer.wave == Waveform::Noise ? held + (next - held) * phase : Wave(layer.wave, phase);
        if (layer.cutoff) {
            const double cutoff = Sweep(*layer.cutoff, layer.endCutoff.value_or(*layer.cutoff), progress);
            filtered += (1 - std::exp(-TwoPi * cutoff / rate)) * (value - filtered);
            value = filtered;
        }
        samples[i] +=
            static_cast<float>(value * layer.volume * Envelope(layer, static_cast<double>(i) / rate - layer.delay));
    }
}

}  // namespace

void Sound::OnValidate() {
    samples.assign(static_cast<size_t>(std::lround(duration * Mixer::SampleRate)), 0.f);
    for (size_t i = 0; i < layers.size(); ++i) Render(layers[i], duration, samples, i + 1);
    const size_t fade = std::min(samples.size(), static_cast<size_t>(release * Mixer::SampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t left = samples.size() - i;
        const float fadeOut = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.f;
        samples[i] = std::clamp(samples[i] * volume * fadeOut, -1.f, 1.f);
    }
}

}  // namespace engine
