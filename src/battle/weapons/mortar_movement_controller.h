#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A mortar's mount: it keeps a raised point halfway between the barrel and the aim point, which the curved shots
/// pass through, and turns the body and the barrel toward that point every physics step.
class MortarMovementController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnPhysicsStep() override;

    engine::Ref<engine::Transform> turretBody;
    engine::Ref<engine::Transform> turretGun;
    engine::Ref<engine::Transform> enemyTarget;  ///< The weapon's aim point.
    engine::Ref<engine::Transform> shootTarget;  ///< The raised mid-point that this component moves.
    engine::Vec3 centerPointOffset{0};           ///< Metres, in world axes, from the mid-point to the raised point.
};
