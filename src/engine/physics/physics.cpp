#include "engine/physics/physics.h"

#include "engine/content/project.h"
#include "engine/physics/physics_world.h"

namespace engine {

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return PhysicsWorld::OverlapSphere(center, radius, layers.bits);
}

bool Physics::LayersCollide(int a, int b) {
    const auto& collisions = Project::Current().collisions;
    if (!collisions) return true;
    const std::vector<std::string>& names = Project::Current().layers;
    const auto lists = [&](int from, int to) {
        const auto entry = collisions->find(names.at(static_cast<size_t>(from)));
        return entry != collisions->end() &&
               std::ranges::find(entry->second, names.at(static_cast<size_t>(to))) != entry->second.end();
    };
    return lists(a, b) || lists(b, a);
}

}  // namespace engine
