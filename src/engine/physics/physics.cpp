/*
 * Forwards the sphere query to the simulation, passing the layer mask as raw bits.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return PhysicsWorld::OverlapSphere(center, radius, layers.bits);
}

}  // namespace engine
