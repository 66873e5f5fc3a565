#pragma once

#include "engine/core/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

class Effect;
class EnemyController;
class PauseController;

namespace engine {
class RigidBody;
class SphereCollider;
class Tween;
}  // namespace engine

namespace Pooling {
class IPoolService;
}

/// A shot in the battle: a pooled copy that its shooter places, aims and arms, and that flies until it hits something
/// or its path ends. A copy is handed back to its pool once per flight, however many endings it reaches, and also when
/// it leaves the arena without one.
///
/// A shooter takes a copy and calls, in this order: `ResetRigidbody`, `SetFlyDirection`, sets `damage`, `DoPath` for
/// a path kind, then `Initialize`. A new copy runs `Initialize` before its start hook, so each kind sets its motion up
/// in both.
///
/// While the battle is paused a flying copy holds still: velocity kinds set their velocity aside and take it back on
/// resume, path kinds stop with their tweens. A copy fired during a pause waits in the air for the resume.
class Projectile : public engine::Component, public engine::ContactHandler {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Readies the copy for a new flight.
    virtual void Initialize() = 0;

    /// Stops the body and turns it back to no rotation; before the copy's first start there is no body yet.
    void ResetRigidbody();
    /// The direction scaled to length 1, or zero when it is too short to have one.
    void SetFlyDirection(engine::Vec3 direction);
    void SetBulletDamage(float value) { damage = value; }
    /// Re-parents the object, keeping its world pose.
    void SetParent(engine::Ref<engine::Transform> parent);
    /// Hands the copy back to its pool at once, the first time in a flight; later calls do nothing.
    void Despawn();

    engine::Vec3 FlyDirection() const { return flyDirection; }
    bool IsDespawned() const { return isDespawned; }

    float damage = 0;  ///< Damage of one hit, set by the shooter.

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Past the edge of the arena nothing is left to hit: back to the pool.
    virtual void OnLeftArena() { Despawn(); }

    /// Damages the enemy, at the contact point or at its own aim point for zero, then applies the effects in order.
    void Hit(EnemyController& enemy, engine::Vec3 point) const;
    /// Applies the effects, in order, to an enemy that has been hit.
    void ApplyEffects(EnemyController& enemy) const;
    /// Faces the flight direction; a zero direction keeps the rotation.
    void FaceFlyDirection();
    /// Sets the body's velocity to `speed` along the flight direction; held back while the battle is paused.
    void Launch();
    /// Stops the body for good, also the velocity that a pause has set aside.
    void Halt();
    /// Pauses a tween that has just been made while the battle is paused; the resume lets it go with the others.
    void HoldWhilePaused(const engine::Tween& tween) const;

    float speed = 2;  ///< Velocity kinds: metres per second. Path kinds: seconds along the path.
    std::vector<engine::Ref<Effect>> effects;
    engine::Ref<Pooling::IPoolService> poolService;
    engine::Ref<::PauseController> pauseController;
    engine::Ref<engine::RigidBody> bulletRigidbody;
    engine::Vec3 flyDirection{0};
    engine::Ref<engine::SphereCollider> bulletColider;
    bool isDespawned = false;
    engine::Vec3 velocity{0};  ///< The velocity set aside during a pause.

private:
    void OnPauseStart();
    void OnPauseEnd();

    bool holdingVelocity = false;  ///< `velocity` holds what a pause took away.
};
