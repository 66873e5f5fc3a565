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

/// A value that moves from `start` to `end` over the sound along an exponential path, as pitch and brightness are
/// heard, one sample at a time.
class Glide {
public:
    Glide(double start, double end, double duration, size_t firstSample)
        : step(std::pow(end / start, 1 / (duration * Mixer::SampleRate))),
          value(start * std::pow(step, static_cast<double>(firstSample))) {}

    double Next() { return std::exchange(value, value * step); }

private:
    double step;
    double value;
};

/// Adds one layer to the samples. The noise comes from a stream of its own, so a sound is the same on every load.
void Render(const SoundLayer& layer, float duration, std::span<float> samples, uint64_t seed) {
    RandomStream noise(seed);
    const double rate = Mixer::SampleRate;
    const auto first = static_cast<size_t>(layer.delay * rate);
    Glide frequency(layer.frequency, layer.endFrequency.value_or(layer.frequency), duration, first);
    const double cutoffStart = layer.cutoff.value_or(1);
    Glide cutoff(cutoffStart, layer.endCutoff.value_or(cutoffStart), duration, first);
    const auto attackSamples = static_cast<size_t>(layer.attack * rate);
    const double fall = layer.decay > 0 ? std::exp(-1 / (layer.decay * rate)) : 1;
    double level = attackSamples == 0 ? 1 : 0;
    double phase = 0;
    double held = noise.Range(-1.f, 1.f);
    double next = noise.Range(-1.f, 1.f);
    double filtered = 0;
    for (size_t i = first; i < samples.size(); ++i) {
        phase += frequency.Next() / rate;
        if (layer.wave == Waveform::Noise && phase >= 1) {
            held = next;
            next = noise.Range(-1.f, 1.f);
        }
        phase -= std::floor(phase);
        // Noise moves in straight lines between its values, which keeps a low rumble from buzzing.
        double value = layer.wave == Waveform::Noise ? held + (next - held) * phase : Wave(layer.wave, phase);
        const double brightness = cutoff.Next();
        if (layer.cutoff) {
            filtered += (1 - std::exp(-TwoPi * brightness / rate)) * (value - filtered);
            value = filtered;
        }
        const size_t age = i - first;
        level = age < attackSamples ? static_cast<double>(age) / static_cast<double>(attackSamples) : level * fall;
        samples[i] += static_cast<float>(value * layer.volume * level);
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
