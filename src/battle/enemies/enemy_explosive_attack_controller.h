#pragma once

#include "battle/enemies/attack_controller.h"
#include "engine/core/curve.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

/// The bomber: within reach of the wall it swells for a set time, then damages the wall and dies.
class EnemyExplosiveAttackController final : public AttackController {
public:
    void Fields(engine::FieldList& fields) override;

    void OnWallEnterAttackRange() override;
    void OnWallExitAtackRange() override;

private:
    /// Swells, waits, and blows up if the wall is within reach at that moment. Leaving reach does not stop it.
    engine::Routine BlowUp();

    engine::Ref<engine::MeshRenderer> bodySkinnedMeshRenderer;  ///< Its blend shape 0 is the swelling.
    float blowUpDurationInSeconds = 1;
    engine::Curve blowUpAnimationCurve;
    engine::Ref<engine::Animator> animator;
    engine::RoutineHandle attackCoroutine;
};
