#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class Transform;

/// A node of the scene. It owns its components, the first of which is always its `Transform`.
class Object final : public Tracked {
public:
    /// Makes an active, empty object in the current scene.
    static Ref<Object> Create(std::string name, Ref<Transform> parent = {});

    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    Transform& GetTransform() const { return *transform; }

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on. Never true of a template.
    bool IsActive() const { return active; }
    /// The hooks of every affected component run inside this call.
    void SetActive(bool value);

    /// Destroys it with its children at the end of the frame in which the delay, in game time, has passed.
    void Destroy(float delay = 0);
    /// Lets the tree that this object belongs to survive scene loads.
    void KeepAcrossScenes();

    /// The component is injected at once, and created and enabled too when the object is active.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = *component;
        Wake(Attach(std::move(component)));
        return added;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // These find a component by its class, a base class or an interface. Include transform.h to use them.

    /// Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    /// Throws when there is none.
    template <class T>
    Ref<T> RequireComponent() const;
    /// Looks at this object, then at each ancestor.
    template <class T>
    Ref<T> GetComponentInParents() const;
    /// Looks at this object and at those beneath it that are switched on, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// For builders of objects: adds a component without running any of its hooks.
    Component& Attach(std::unique_ptr<Component> component);

private:
    friend class Transform;
    friend class World;

    explicit Object(std::string name);
    void Wake(Component& component);
    [[noreturn]] void ThrowMissing(std::string_view componentName) const;

    std::string name;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    size_t worldIndex = 0;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool dormant = true;  ///< A template, a copy still being put together, or an object being destroyed.
    bool isTemplate = false;
    bool kept = false;
};

}  // namespace engine
