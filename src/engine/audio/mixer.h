#pragma once

#include <span>

#include "engine/core/ref.h"

namespace engine {

class Sound;

/// Mixes the sounds that are playing into samples when the sound output asks for them, or a test does. Nothing
/// moves on between requests, so without an output the voices wait, and only the newest are kept.
class Mixer {
public:
    static constexpr int SampleRate = 44100;  ///< Samples a second, in one channel.
    static constexpr int MostVoices = 24;  ///< When all are busy, a new sound takes the place of the one furthest on.

    /// Starts the sound from its beginning, at a volume of 0..1, alongside any that are playing.
    static void Play(const Sound& sound, float volume = 1);
    static void StopAll();
    static int PlayingCount();

    /// Writes the next samples of the mix over `output`: mono, within -1..1.
    static void Mix(std::span<float> output);

    /// 0..1 over every sound; 0 is silence. The sounds go on meanwhile, so one that is unmuted resumes mid-way.
    static float MasterVolume();
    /// Clamped to 0..1; NaN counts as 0.
    static void SetMasterVolume(float volume);
};

}  // namespace engine
