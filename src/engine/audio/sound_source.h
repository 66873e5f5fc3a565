#pragma once

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a sound on behalf of its object: each `Play` starts it once more, over any that still ring, but at most once
/// a frame. An object switched on, off and on again within one frame, as a pool does with a new copy, is heard once.
class SoundSource final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Does nothing while the source is switched off, or when it has already played this frame.
    void Play();

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }

private:
    void OnEnable() override;

    Ref<Sound> sound;
    float volume = 1;  ///< 0..1.
    bool playOnEnable = false;
    int64_t playedFrame = -1;  ///< The clock's frame number of the last play.
};

}  // namespace engine
