/*
 * Renders a sound's layers into one buffer of samples when its fields are validated. Each layer
 * runs an oscillator through an optional low-pass filter and an envelope, and is added to the
 * buffer; the sum then gets the overall volume, the closing fade and the limit. Changing a field
 * later has no effect on the samples until `OnValidate` runs again.
 */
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

// Expects a phase from 0 up to but not including 1. The triangle goes from -1 at 0 to 1 at 0.5 and
// back. `Oscillator` makes noise itself and does not ask for it here.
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
    // `step` is the factor for one sample: from 440 to 880 over 1 s it is the 44100th root of 2,
    // which gives about 622 halfway. A delayed layer joins the path where it would be by then, not
    // at `start`. Both ends must be above 0.
    Glide(double start, double end, double duration, size_t firstSample)
        : step(std::pow(end / start, 1 / (duration * Mixer::SampleRate))),
          value(start * std::pow(step, static_cast<double>(firstSample))) {}

    double Next() { return std::exchange(value, value * step); }

private:
    // Declared before `value`, whose initial value is computed from it.
    double step;
    double value;
};

/// The bare wave of a layer, one sample at a time. Its noise comes from a stream of its own, so that a sound is the
/// same on every load.
class Oscillator {
public:
    Oscillator(const SoundLayer& layer, float duration, size_t firstSample, uint64_t seed)
        : wave(layer.wave),
          frequency(layer.frequency, layer.endFrequency.value_or(layer.frequency), duration, firstSample),
          noise(seed),
          held(noise.Range(-1.f, 1.f)),
          next(noise.Range(-1.f, 1.f)) {}

    double Next() {
        // At 441 Hz the phase moves 0.01 a sample, a turn every 100 samples. Frequencies of at
        // most 20000 keep this below one turn a sample.
        phase += frequency.Next() / Mixer::SampleRate;
        const bool turned = phase >= 1;
        phase -= std::floor(phase);
        if (wave != Waveform::Noise) return Wave(wave, phase);
        // The old target becomes the new starting point just as the phase falls back towards 0, so
        // the line carries on without a jump.
        if (turned) held = std::exchange(next, noise.Range(-1.f, 1.f));
        // Noise moves in straight lines between its values, which keeps a low rumble from buzzing.
        return held + (next - held) * phase;
    }

private:
    Waveform wave;
    Glide frequency;
    // Declared before `held` and `next`, which draw their first values from it.
    RandomStream noise;
    double held;
    double next;
    double phase = 0;
};

/// Adds one layer to the samples.
void Render(const SoundLayer& layer, float duration, std::span<float> samples, uint64_t seed) {
    // A delay beyond the end of the sound leaves the loop below nothing to do, so the layer is
    // silent.
    const auto first = static_cast<size_t>(layer.delay * Mixer::SampleRate);
    Oscillator oscillator(layer, duration, first, seed);
    // Without a cutoff, 1 merely keeps the glide's division valid; the filter is skipped, whatever
    // `endCutoff` says.
    const double cutoffStart = layer.cutoff.value_or(1);
    Glide cutoff(cutoffStart, layer.endCutoff.value_or(cutoffStart), duration, first);
    const auto attackSamples = static_cast<size_t>(layer.attack * Mixer::SampleRate);
    // Multiplying by this for `decay` seconds brings the level to 1/e, about 0.37.
    const double fall = layer.decay > 0 ? std::exp(-1 / (layer.decay * Mixer::SampleRate)) : 1;
    double level = attackSamples == 0 ? 1 : 0;
    double filtered = 0;
    for (size_t i = first; i < samples.size(); ++i) {
        double value = oscillator.Next();
        const double brightness = cutoff.Next();
        if (layer.cutoff) {
            // Moves a share of the way to the new value: about 0.13 at 1000 Hz, more for a higher
            // cutoff. The share is worked out each sample because the cutoff glides.
            filtered += (1 - std::exp(-TwoPi * brightness / Mixer::SampleRate)) * (value - filtered);
            value = filtered;
        }
        const size_t age = i - first;
        // An attack of 88 samples climbs from 0/88 to 87/88, and the decay carries on from that
        // last level.
        level = age < attackSamples ? static_cast<double>(age) / static_cast<double>(attackSamples) : level * fall;
        samples[i] += static_cast<float>(value * layer.volume * level);
    }
}

}  // namespace

void Sound::OnValidate() {
    samples.assign(static_cast<size_t>(std::lround(duration * Mixer::SampleRate)), 0.f);
    // The seed is the layer's place in the list, so two noise layers differ, and reordering them
    // changes the sound.
    for (size_t i = 0; i < layers.size(); ++i) Render(layers[i], duration, samples, i + 1);
    // A release longer than the sound is cut to its length. With a fade of 4 samples, the last
    // three are scaled by 3/4, 1/2 and 1/4.
    const size_t fade = std::min(samples.size(), static_cast<size_t>(release * Mixer::SampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t left = samples.size() - i;
        const float fadeOut = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.f;
        // The limit follows the volume, so layers that add up to 1.6 are not cut off at a volume
        // of 0.5, which gives 0.8.
        samples[i] = std::clamp(samples[i] * volume * fadeOut, -1.f, 1.f);
    }
}

}  // namespace engine
