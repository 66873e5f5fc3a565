#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
struct ColliderSlot;

/// A shape that touches other colliders. It follows its transform each physics step, whoever moved it. A trigger
/// reports overlaps and is never pushed; a solid collider reports collisions with their contact points. Only colliders
/// of active objects take part, and they cost nothing otherwise.
class Collider : public Component {
public:
    void Fields(FieldList& fields) override;

    /// In the object's own space, so it scales and turns with the object.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }

    /// The world-space box round the shape as it stands now.
    virtual Bounds WorldBounds() const;
    /// The body that moves this collider: the nearest on this object or an ancestor, or none.
    Ref<RigidBody> AttachedBody() const;

    /// The shape's size in world units along each of its own axes, from the object's scale.
    virtual Vec3 WorldHalfExtents() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Tells the simulation that the shape changed.
    void Reshape();
    /// What its gizmo is drawn in: one colour for triggers, another for solid shapes.
    Color GizmoColor() const;

private:
    friend class PhysicsWorld;

    Vec3 center{0};
    bool trigger = false;
    ColliderSlot* slot = nullptr;  ///< Set while enabled.
};

}  // namespace engine
