#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its object, and the colliders on it and beneath it, as one. A dynamic body flies by its velocity and
/// gravity, is swept along its path so that it cannot skip a thin collider, and is stopped by solid colliders. A
/// kinematic one moves only when its transform is moved, by code or a tween, and still collides.
class RigidBody final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Metres per second, in world space.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    /// Degrees per second about each world axis.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value) { angularVelocity = value; }

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value) { kinematic = value; }
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    /// A frozen body keeps its rotation, whatever its angular velocity.
    bool IsRotationFrozen() const { return freezeRotation; }
    void SetFreezeRotation(bool value) { freezeRotation = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    bool kinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
};

}  // namespace engine
