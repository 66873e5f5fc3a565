/*
 * Finds services by type, builds them on demand and hands them to components. `Resolve` looks
 * through this container's bindings and then its parent's, and `Build` makes the instance the
 * first time it is needed. Injection, early building and entry points are separate passes that the
 * owner of the container calls.
 */
#include "engine/scene/container.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

Container::Container(Ref<Container> parent) : parent(parent) {
    // The container binds itself, so a lookup of `Container` finds this one and not the parent.
    BindInstance<Container>(this);
}

Container::~Container() {
    // A service was built after those it depends on, so it goes before them.
    while (!services.empty()) services.pop_back();
}

void Container::Inject(Component& component) {
    World::RunHook(component, "Inject", [&] { component.Inject(*this); });
}

void Container::InjectTree(Object& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true)) Inject(*component);
}

void Container::BuildNonLazy() {
    for (Binding& binding : bindings) {
        if (binding.nonLazy) Guarded(Place::current(), [&] { Build(binding); });
    }
}

void Container::RunEntryPoints() {
    for (const Binding& binding : bindings) {
        if (!binding.entryPoint) continue;
        // Caught for each entry point, so one that throws is logged and the rest still run.
        try {
            binding.entryPoint->Initialize();
        } catch (...) {
            LogCurrentException(TypeName(*binding.type) + "::Initialize");
        }
    }
}

Container::Binding& Container::Add(const std::type_info& type) {
    // Checks this container alone, so a child may bind a type again and hide its parent's binding.
    assert(std::ranges::none_of(bindings, [&](const Binding& b) { return *b.type == type; }) && "Bound twice");
    return bindings.emplace_back(Binding(type));
}

Container::Binding* Container::Find(const std::type_info& type) {
    for (Binding& binding : bindings) {
        if (*binding.type == type) return &binding;
    }
    return parent ? parent->Find(type) : nullptr;
}

Container::Instance Container::Resolve(const std::type_info& type) {
    Binding* binding = Find(type);
    if (!binding) throw std::logic_error("Nothing is bound to " + TypeName(type));
    Build(*binding);
    return binding->instance;
}

void Container::Build(Binding& binding) {
    if (binding.instance.address || !binding.build) return;
    // Still set when building this service has led back to itself, as when A needs B and B needs
    // A; throwing here stops endless recursion.
    if (binding.building) throw std::logic_error(TypeName(*binding.type) + " depends on itself");
    binding.building = true;
    try {
        binding.build(binding);
    } catch (...) {
        // Without this, a later attempt after a failed build would be reported as a cycle.
        binding.building = false;
        throw;
    }
}

}  // namespace engine
