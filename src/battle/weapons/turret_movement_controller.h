#pragma once

#include "engine/scene/component.h"

class PauseController;

namespace engine {
class Animator;
}

/// A turret's mount: the body swings about the vertical axis toward the aim point and the gun tilts to look at it,
/// every physics step, also while the battle is paused. Only the mount's animator stops for a pause.
class TurretMovementController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;
    void OnValidate() override;

    void Enable() { SetEnabled(true); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    void OnPauseStart();
    void OnPauseEnd();

    engine::Ref<engine::Transform> turretBody;
    engine::Ref<engine::Transform> turretGun;
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::Animator> animator;  ///< The object's own, found at start.
    engine::Ref<PauseController> pauseController;
};
