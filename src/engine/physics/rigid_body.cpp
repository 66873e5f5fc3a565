/*
 * Enters the body into the simulation while it is enabled, and binds its settings to named content
 * fields. Joining or leaving makes each collider look up its attached body again when next synced.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"

namespace engine {

CONTENT_TYPE(RigidBody);

void RigidBody::Fields(FieldList& fields) {
    fields.Optional("velocity", velocity);
    fields.Optional("angularVelocity", angularVelocity);
    fields.Optional("kinematic", kinematic);
    fields.Optional("useGravity", useGravity);
    fields.Optional("freezeRotation", freezeRotation);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Remove(*this);
}

}  // namespace engine
