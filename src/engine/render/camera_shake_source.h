#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Shakes the main camera when told to, with the swing that content gives it.
class CameraShakeSource final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Nothing happens when there is no main camera.
    void GenerateImpulse();

private:
    Vec3 amplitude{0, 0.15f, 0};  ///< Metres, in the camera's own axes.
    float duration = 0.5f;        ///< Seconds until the camera is still again.
    float frequency = 15;         ///< Swings a second.
};

}  // namespace engine
