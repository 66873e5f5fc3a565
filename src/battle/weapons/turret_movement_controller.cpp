/*
 * Keeps a turret pointed at its aim point and ties its animator to the pause events. Each physics
 * step turns the body and then the gun, while the pause handlers touch only the animator's speed.
 * Injection must come before start, which subscribes to the injected pause controller.
 */
#include "battle/weapons/turret_movement_controller.h"

#include "battle/pause/pause_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"

CONTENT_TYPE(TurretMovementController);

void TurretMovementController::Fields(engine::FieldList& fields) {
    fields.Required("turretBody", turretBody);
    fields.Required("turretGun", turretGun);
    fields.Required("targetPoint", targetPoint);
}

void TurretMovementController::Inject(engine::Container& container) {
    pauseController = container.Resolve<PauseController>();
}

void TurretMovementController::OnValidate() {
    (void)RequireComponent<engine::Animator>();
}

void TurretMovementController::OnStart() {
    animator = RequireComponent<engine::Animator>();
    pauseController->OnPauseStart.Subscribe(this, &TurretMovementController::OnPauseStart);
    pauseController->OnPauseEnd.Subscribe(this, &TurretMovementController::OnPauseEnd);
}

void TurretMovementController::OnDestroy() {
    if (!pauseController) return;
    pauseController->OnPauseStart.Unsubscribe(*this);
    pauseController->OnPauseEnd.Unsubscribe(*this);
}

void TurretMovementController::OnPhysicsStep() {
    const engine::Vec3 target = targetPoint->Position();
    // The body's own height keeps its look level: at height 2, with the aim point at (3, 5, 4), it
    // looks at (3, 2, 4).
    turretBody->LookAt({target.x, turretBody->Position().y, target.z});
    turretGun->LookAt(target);
}

void TurretMovementController::OnPauseStart() {
    animator->SetSpeed(0);
}

void TurretMovementController::OnPauseEnd() {
    // Speed goes back to 1, whatever it was before the pause.
    animator->SetSpeed(1);
}
