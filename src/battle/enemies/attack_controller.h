#pragma once

#include "engine/core/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

class EnemyController;
class Wall;

namespace engine {
class SphereCollider;
}

/// The base of an enemy's attack: a sphere trigger that notices the wall. While the wall is within reach the enemy
/// stands and attacks; when it leaves, the enemy walks again.
class AttackController : public engine::Component, public engine::ContactHandler {
public:
    void Fields(engine::FieldList& fields) override;

    virtual void OnWallEnterAttackRange() {}
    virtual void OnWallExitAtackRange() {}

    /// Halts the agent and ends the movement's re-targeting.
    void DisableMovementController();
    /// Lets the agent walk and starts the movement's re-targeting again.
    void EnableMovementController();
    /// For a dead enemy: the wall is out of reach for good.
    void StopAttacking();

    engine::Ref<::Wall> Wall() const { return wall; }

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// The wall while it is within reach and the enemy lives; none otherwise.
    engine::Ref<::Wall> ReachableWall() const;

    float attackRange = 1.2f;  ///< The trigger's radius, in metres before scaling.
    engine::Ref<engine::SphereCollider> attackTrigger;
    engine::Ref<EnemyController> enemy;
    engine::Ref<::Wall> wall;
};
