/*
 * Moves the raised point first and then turns both parts, so they face where it is in this step.
 */
#include "battle/weapons/mortar_movement_controller.h"

#include "engine/content/fields.h"

CONTENT_TYPE(MortarMovementController);

void MortarMovementController::Fields(engine::FieldList& fields) {
    fields.Required("turretBody", turretBody);
    fields.Required("turretGun", turretGun);
    fields.Required("enemyTarget", enemyTarget);
    fields.Required("shootTarget", shootTarget);
    fields.Optional("centerPointOffset", centerPointOffset);
}

void MortarMovementController::OnPhysicsStep() {
    const engine::Vec3 gun = turretGun->Position();
    // A gun at (0, 1, 0), an aim point at (10, 1, 0) and an offset of (0, 4, 0) give (5, 5, 0).
    shootTarget->SetPosition(gun + (enemyTarget->Position() - gun) * 0.5f + centerPointOffset);
    const engine::Vec3 raised = shootTarget->Position();
    // Looking at its own height keeps the body level; only the barrel tilts.
    turretBody->LookAt({raised.x, turretBody->Position().y, raised.z});
    turretGun->LookAt(raised);
}
