#include "engine/audio/sound_source.h"

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"

namespace engine {

CONTENT_TYPE(SoundSource);

void SoundSource::Fields(FieldList& fields) {
    fields.Required("sound", sound);
    fields.Optional("volume", volume, Between(0, 1));
    fields.Optional("playOnEnable", playOnEnable);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::Play() {
    // Not `IsActiveAndEnabled`: a particle system beside it may play it while their object is being switched on.
    if (!IsEnabled() || !GetObject().IsActive() || !sound || playedFrame == Clock::FrameNumber()) return;
    playedFrame = Clock::FrameNumber();
    Mixer::Play(*sound, volume);
}

}  // namespace engine
