#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class RigidBody;

/// Where two solid colliders touch.
struct ContactPoint {
    Vec3 point{0};         ///< World space, halfway between the two surfaces.
    Vec3 normal{0};        ///< Unit length, from the other collider toward the one that is told.
    float separation = 0;  ///< Metres; negative while they overlap.
};

/// What one side of a collision learns of the other.
struct Collision {
    Ref<Collider> collider;              ///< The other collider.
    Ref<RigidBody> body;                 ///< The other collider's body, if it has one.
    Ref<Collider> own;                   ///< The collider of this side, which may be on a child.
    std::vector<ContactPoint> contacts;  ///< Empty when the collision ends.
};

/// Contact hooks for a component: derive from it beside `Component`. The object of each collider is told, and so is
/// the object of its body when that is an ancestor. Hooks run after the physics step, only on components that are
/// enabled on active objects, and after their start. A pair enters when it first touches, which includes touching
/// when a collider is switched on; a pair stays for every later step; and it exits when the two part. Switching a
/// collider off forgets its pairs without an exit.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// When a trigger is involved, on either side. `other` is the collider of the other side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
