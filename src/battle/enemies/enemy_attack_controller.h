#pragma once

#include "battle/enemies/attack_controller.h"
#include "engine/animation/animation_events.h"

namespace engine {
class Animator;
}

/// The melee attacker: it turns to the wall and plays its attack, whose animation event deals each hit.
class EnemyAttackController final : public AttackController, public engine::AnimationEventReceiver {
public:
    void Fields(engine::FieldList& fields) override;
    void AnimationEvents(engine::AnimationEventList& events) override;

    void OnWallEnterAttackRange() override;
    void OnWallExitAtackRange() override;
    /// One hit of the enemy's base damage, which carries the remote balance but no effect.
    void EnemyAttack();

private:
    float attackCooldown = 1;  ///< Not read: the animation sets the pace.
    engine::Ref<engine::Animator> animator;
};
