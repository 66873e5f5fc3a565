#pragma once

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a sound on behalf of its object: each `Play` starts it once more, over any that still ring.
class SoundSource final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Does nothing while the source is switched off.
    void Play();

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }

private:
    void OnEnable() override;

    Ref<Sound> sound;
    float volume = 1;  ///< 0..1.
    bool playOnEnable = false;
};

}  // namespace engine
