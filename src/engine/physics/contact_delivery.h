#pragma once

#include <vector>

#include "engine/physics/contact.h"

namespace engine {

/// A change in one pair of colliders, noted during the step and told to both sides afterwards.
enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase;
    Ref<Collider> a, b;
    Ref<RigidBody> bodyA, bodyB;
    std::vector<ContactPoint> contactsOnA;  ///< Normals point from b toward a; empty for an exit.
};

/// Tells both sides: each collider's object, and its body's object when that is another. An object that is no longer
/// active, or a handler that is not enabled, hears nothing.
void Deliver(const ContactEvent& event);

}  // namespace engine
