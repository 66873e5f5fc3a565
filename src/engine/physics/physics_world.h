#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class RigidBody;

/// The simulation behind the physics components, which keeps its library to its source file. Colliders and bodies
/// join it while they are enabled on active objects.
class PhysicsWorld {
public:
    static void Add(Collider& collider);
    /// Forgets the collider's pairs without telling anyone.
    static void Remove(Collider& collider);
    /// Reads the collider's shape and place again at the next step or query.
    static void Invalidate(Collider& collider);
    static void Add(RigidBody& body);
    static void Remove(RigidBody& body);

    /// One step: bodies move, then the pairs that touch are compared with the last step's and their objects told.
    static void Step();
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, uint32_t layers);
};

}  // namespace engine
