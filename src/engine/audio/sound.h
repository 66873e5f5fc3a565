#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// One voice of a synthesised sound, with its own pitch and envelope.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440;  ///< Hz at the start. Noise takes a new value this often: low is a rumble, high a hiss.
    std::optional<float> endFrequency;  ///< Hz at the end of the sound, reached along an exponential sweep.
    float volume = 1;                   ///< 0..1.
    float delay = 0;                    ///< Seconds of silence before it begins.
    float attack = 0.002f;              ///< Seconds to rise to full volume.
    /// Seconds after the attack in which the volume falls to about a third, over and over; 0 holds it.
    float decay = 0;
    std::optional<float> cutoff;     ///< Hz of a low-pass filter at the start; none lets everything through.
    std::optional<float> endCutoff;  ///< Hz of the filter at the end.

    void Fields(FieldList& fields);
};

/// A short synthesised effect, described in content and rendered to samples once, when it loads.
class Sound final : public Asset {
public:
    void Fields(FieldList& fields) override;
    void OnValidate() override;

    /// Mono, at the mixer's sample rate, within -1..1.
    std::span<const float> Samples() const { return samples; }
    float Duration() const { return duration; }

private:
    float duration = 0.3f;  ///< Seconds, 0.01..5.
    float volume = 1;       ///< 0..1, over all the layers.
    float release = 0.01f;  ///< Seconds of fading out at the end, so that it does not click.
    std::vector<SoundLayer> layers;

    std::vector<float> samples;
};

}  // namespace engine
