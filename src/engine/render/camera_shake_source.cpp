/*
 * Hands its swing to whichever camera is main at the moment of the call; the impulse then stays
 * with that camera, even if another becomes main.
 */
#include "engine/render/camera_shake_source.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace engine {

CONTENT_TYPE(CameraShakeSource);

void CameraShakeSource::Fields(FieldList& fields) {
    fields.Optional("amplitude", amplitude);
    fields.Optional("duration", duration, AtLeast(0.01f));
    fields.Optional("frequency", frequency, AtLeast(0));
}

void CameraShakeSource::GenerateImpulse() {
    if (const Ref<Camera> camera = Camera::Main()) camera->AddImpulse(amplitude, duration, frequency);
}

}  // namespace engine
