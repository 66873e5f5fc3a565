#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

/// Plays the engine's mix on the default sound device, pulling from the mixer on the main thread. Without a device
/// the game goes on in silence.
class AudioOutput {
public:
    /// Seconds of mix kept queued on the device: enough to ride over a slow frame, little enough to sound at once.
    static constexpr float Ahead = 0.07f;

    /// Opens the device, or logs one line of information when there is none.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return device != 0; }
    /// Mix handed to the device and not yet played.
    float QueuedSeconds() const;

    /// Tops the device's queue up to `Ahead`. Call it once a frame, after the frame has run.
    void Update();

private:
    uint32_t device = 0;
    std::vector<float> buffer;
};

}  // namespace desktop
