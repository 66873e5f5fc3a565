#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/launch_state.h"
#include "engine/scene/transform.h"

namespace engine {

/// Owns every object of the launch and runs the hooks of their components.
class World {
public:
    /// Makes an object whose components run no hooks until `Wake`.
    Object& CreateDormant(std::string name);
    /// Makes an object of a template, which stays dormant for good.
    Object& CreateTemplateObject(std::string name);
    /// Lets dormant trees live: everything active in them is created, then enabled.
    void Wake(std::span<Object* const> roots);
    void Wake(Object& root);

    /// Runs the hooks that a changed switch or parent calls for.
    void RefreshActivation(Object& object);
    void RefreshActivation(Component& component);

    void RunPendingStarts();
    void RunPhysicsStepHooks() { RunPhase(Component::PhysicsStep, &Component::OnPhysicsStep, "OnPhysicsStep"); }
    void RunUpdates() { RunPhase(Component::Update, &Component::OnUpdate, "OnUpdate"); }
    void RunLateUpdates() { RunPhase(Component::LateUpdate, &Component::OnLateUpdate, "OnLateUpdate"); }
    void AnnounceFocus(bool focused);
    void AnnounceBackground(bool inBackground);
    void DrawGizmos();

    void ScheduleDestruction(Object& object, float delay);
    void DestroyScheduled();
    /// Destroys every tree that is not kept across scenes.
    void DestroySceneObjects();
    void DestroyEverything();

    /// The objects without a parent, active or not. Templates are not among them.
    std::vector<Object*> Roots() const;
    /// Templates are not counted.
    size_t ObjectCount() const { return objects.size(); }

    /// Differs from an earlier reading whenever a pose that had been read since its last change, or an object's
    /// layer, has been written in between. Queries use it to skip their catch-up with a scene that stood still.
    uint64_t PlacementVersion() const { return placementVersion; }
    void NotePlacementChange() { ++placementVersion; }

    /// Calls into a component so that an exception is logged with the component's class and path.
    template <class Call>
    static void RunHook(Component& component, const char* hook, Call&& call) {
        try {
            call();
        } catch (...) {
            LogHookException(component, hook);
        }
    }

private:
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    static void LogHookException(const Component& component, const char* hook);

    void CollectChanges(Object& object);
    void ApplyChanges(size_t first);
    void Create(Component& component);
    void EnableOrDisable(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*hook)(), const char* name);
    void ForEachLive(const char* hook, const std::function<void(Component&)>& call);
    void DestroyNow(std::span<Object* const> roots);

    std::vector<std::unique_ptr<Object>> templateObjects;
    std::vector<std::unique_ptr<Object>> objects;
    /// Components whose hooks are due. Hooks can activate more objects, so each activation uses the top of this stack.
    std::vector<Component*> changes;
    std::vector<Ref<Component>> pendingStarts;
    size_t nextStart = 0;
    std::vector<Ref<Component>> phases[Component::PhaseCount];
    std::vector<Doomed> doomed;
    uint64_t placementVersion = 0;
};

inline World& GetWorld() {
    return LaunchState<World>();
}

/// Every component of that class on an active object. It walks all objects, so keep what it finds.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Object* root : GetWorld().Roots()) {
        if (!root->IsActive()) continue;
        const std::vector<Ref<T>> beneath = root->GetComponentsInChildren<T>();
        found.insert(found.end(), beneath.begin(), beneath.end());
    }
    return found;
}

/// The first of `FindComponents`, or none.
template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? Ref<T>() : found.front();
}

/// An active object with that name, or none.
Ref<Object> FindObject(std::string_view name);

}  // namespace engine
