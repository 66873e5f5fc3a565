/*
 * Clones an object tree while it is dormant, then parents, places and injects the copy before
 * waking it, so that hooks start with the final pose and dependencies.
 */
#include "engine/scene/instantiate.h"

#include "engine/content/object_copier.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Object> Instantiate(Ref<Object> original, const Placement& placement) {
    Object& copy = CopyDormant(*original);
    Transform& transform = copy.GetTransform();
    transform.SetParent(placement.parent, KeepPose::Local);
    if (placement.position) transform.SetPosition(*placement.position);
    if (placement.rotation) transform.SetRotation(*placement.rotation);
    (placement.container ? *placement.container : Scenes::CurrentContainer()).InjectTree(copy);
    GetWorld().Wake(copy);
    return copy;
}

Ref<Component> InstantiateComponent(const Component& original, const Placement& placement) {
    const auto components = original.GetObject().Components();
    // The component's index in its object's list finds the counterpart, so the copy must hold its
    // components in the same order.
    const auto index = std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();
    return *Instantiate(original.GetObject(), placement)->Components()[index];
}

}  // namespace engine
