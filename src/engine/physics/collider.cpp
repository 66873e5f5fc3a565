/*
 * Ties a collider's enabled state to the simulation and derives its world box and moving body from
 * the transform and the objects above it.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"

namespace engine {

Color Collider::GizmoColor() const {
    return trigger ? Color::FromBytes(255, 210, 60) : Color::FromBytes(90, 255, 120);
}

void Collider::Fields(FieldList& fields) {
    fields.Optional("center", center);
    fields.Optional("isTrigger", trigger);
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
}

// The absolute rotation columns give the reach along each world axis: half extents (2, 1, 1)
// turned 90 degrees about z become (1, 2, 1).
Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    const glm::mat3 turn = glm::mat3_cast(transform.Rotation());
    const glm::mat3 spread{glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2])};
    return {transform.ToWorld(center), spread * WorldHalfExtents()};
}

Ref<RigidBody> Collider::AttachedBody() const {
    const Ref<RigidBody> body = GetObject().GetComponentInParents<RigidBody>();
    // A disabled body counts as none; the search does not go on to one further up.
    return body && body->IsActiveAndEnabled() ? body : Ref<RigidBody>();
}

void Collider::OnEnable() {
    PhysicsWorld::Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Remove(*this);
}

void Collider::Reshape() {
    // Without a slot there is nothing to invalidate; enabling builds the shape afresh.
    if (slot) PhysicsWorld::Invalidate(*this);
}

}  // namespace engine
