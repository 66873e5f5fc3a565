#pragma once

#include <optional>

#include "engine/scene/transform.h"

namespace engine {

/// Where a copy goes. A position or rotation is in world space; without one the copy keeps the original's local value.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Ref<Transform> parent;
    Ref<Container> container;  ///< Injects the copy; the current scene's when empty.
};

/// Copies a template, or a scene object, with everything beneath it. References within the tree lead into the copy.
/// An active copy is created and enabled inside this call, already in its place.
Ref<Object> Instantiate(Ref<Object> original, const Placement& placement = {});

/// Copies the component's object and returns the copy's counterpart of the component.
Ref<Component> InstantiateComponent(const Component& original, const Placement& placement);

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return static_cast<T&>(*InstantiateComponent(*original, placement));
}

}  // namespace engine
