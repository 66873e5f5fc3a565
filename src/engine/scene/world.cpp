/*
 * Drives the life of objects and their components. Waking an object, or refreshing it after a
 * switch, recomputes `active` down its tree and stacks the affected components, which are then
 * created and after that enabled or disabled. Going live queues a component for its start and
 * lists it in the phases it wants; a phase runs the due starts first. Destruction takes the same
 * path by making the roots dormant, so OnDisable comes before OnDestroy, and memory is freed last.
 * Hooks can re-enter this code, hence the loops by index and the flags set before calls.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace engine {
namespace {

// Parents come before their children; `DestroyNow` walks the result backwards to free children
// first.
void CollectTree(Object& object, std::vector<Object*>& tree) {
    tree.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) CollectTree(child->GetObject(), tree);
}

std::vector<Object*> CollectTrees(std::span<Object* const> roots) {
    std::vector<Object*> trees;
    for (Object* root : roots) CollectTree(*root, trees);
    return trees;
}

}  // namespace

Object& World::CreateDormant(std::string name) {
    Object& object = *objects.emplace_back(new Object(std::move(name)));
    object.worldIndex = objects.size() - 1;
    return object;
}

Object& World::CreateTemplateObject(std::string name) {
    Object& object = *templateObjects.emplace_back(new Object(std::move(name)));
    object.isTemplate = true;
    return object;
}

void World::Wake(std::span<Object* const> roots) {
    // Must finish for whole trees first: `CollectChanges` would find a descendant that is still
    // dormant inactive and skip everything beneath it.
    for (Object* object : CollectTrees(roots)) object->dormant = false;
    const size_t first = changes.size();
    for (Object* root : roots) CollectChanges(*root);
    ApplyChanges(first);
}

void World::Wake(Object& root) {
    Object* const roots[] = {&root};
    Wake(roots);
}

void World::RefreshActivation(Object& object) {
    const size_t first = changes.size();
    CollectChanges(object);
    ApplyChanges(first);
}

void World::RefreshActivation(Component& component) {
    Create(component);
    EnableOrDisable(component);
}

void World::CollectChanges(Object& object) {
    const Transform* parent = object.transform->parent;
    const bool active = object.activeSelf && !object.dormant && (!parent || parent->object->active);
    // An unchanged object ends the descent, since the state of its children depends only on their
    // own flags and on this one. The parent's `active` must therefore be up to date before the
    // call.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        changes.push_back(component.get());
    }
    for (Transform* child : object.transform->children) CollectChanges(*child->object);
}

void World::ApplyChanges(size_t first) {
    // A hook that activates more objects pushes above `end` and cuts the stack back before it
    // returns. With first 0 and end 3, a nested batch of two uses slots 3 and 4. Two passes let
    // every OnCreate of the batch run before its first OnEnable.
    const size_t end = changes.size();
    for (size_t i = first; i < end; ++i) Create(*changes[i]);
    for (size_t i = first; i < end; ++i) EnableOrDisable(*changes[i]);
    changes.resize(first);
}

void World::Create(Component& component) {
    if (component.created || !component.object->active) return;
    // Set before the hook, so OnCreate runs once even if it throws or triggers another refresh.
    component.created = true;
    RunHook(component, "OnCreate", [&] { component.OnCreate(); });
}

void World::EnableOrDisable(Component& component) {
    const bool live = component.created && component.enabled && component.object->active;
    if (live == component.live) return;
    component.live = live;
    if (!live) return RunHook(component, "OnDisable", [&] { component.OnDisable(); });

    // A component switched off and on again before its start is still queued, and the flag keeps
    // it from being queued twice.
    if (!component.started && !std::exchange(component.awaitingStart, true)) pendingStarts.emplace_back(component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        // Disabling leaves the entry in the list until `RunPhase` sweeps it, so re-enabling before
        // then must not add a second one.
        if (component.wantsPhase[phase] && !std::exchange(component.listedInPhase[phase], true)) {
            phases[phase].emplace_back(component);
        }
    }
    RunHook(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::RunPendingStarts() {
    // Components that an OnStart brings to life join the end of the queue and start in this same
    // loop. The position is a member, so a nested call goes on behind the current entry.
    while (nextStart < pendingStarts.size()) {
        Component* component = pendingStarts[nextStart++].Get();
        if (!component) continue;
        // Cleared even when the component is not live, so that enabling it later queues it again.
        component->awaitingStart = false;
        if (!component->live) continue;
        component->started = true;
        RunHook(*component, "OnStart", [&] { component->OnStart(); });
    }
    pendingStarts.clear();
    nextStart = 0;
}

void World::RunPhase(Component::Phase phase, void (Component::*hook)(), const char* name) {
    RunPendingStarts();
    std::vector<Ref<Component>>& list = phases[phase];
    // The count is fixed up front: what gets listed during the pass waits for the next one.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live && component->started)
            RunHook(*component, name, [&] { (component->*hook)(); });
    }
    std::erase_if(list, [phase](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        // Clearing the flag together with the entry lets `EnableOrDisable` list the component
        // again.
        component->listedInPhase[phase] = component->live && component->wantsPhase[phase];
        return !component->listedInPhase[phase];
    });
}

void World::ForEachLive(const char* hook, const std::function<void(Component&)>& call) {
    // Walks a snapshot, so `live` is checked right before each call: an earlier hook may have
    // disabled the component.
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component->live) RunHook(*component, hook, [&] { call(*component); });
    }
}

void World::AnnounceFocus(bool focused) {
    ForEachLive("OnFocusChanged", [&](Component& component) { component.OnFocusChanged(focused); });
}

void World::AnnounceBackground(bool inBackground) {
    ForEachLive("OnBackgroundChanged", [&](Component& component) { component.OnBackgroundChanged(inBackground); });
}

void World::DrawGizmos() {
    ForEachLive("OnDrawGizmos", [](Component& component) { component.OnDrawGizmos(); });
}

void World::ScheduleDestruction(Object& object, float delay) {
    assert(!object.isTemplate && "Templates last as long as the launch");
    doomed.push_back({object, Clock::Time() + delay});
}

void World::DestroyScheduled() {
    // The hooks of a dying object may schedule more.
    for (size_t i = 0; i < doomed.size(); ++i) {
        Object* const roots[] = {doomed[i].object.Get()};
        if (roots[0] && doomed[i].time <= Clock::Time()) DestroyNow(roots);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void World::DestroySceneObjects() {
    while (true) {
        std::vector<Object*> roots = Roots();
        // Only the root's flag counts; anything beneath a kept root stays with it. The loop
        // repeats because hooks may make new objects meanwhile.
        std::erase_if(roots, [](const Object* root) { return root->kept; });
        if (roots.empty()) return;
        DestroyNow(roots);
    }
}

void World::DestroyEverything() {
    DestroySceneObjects();
    while (!objects.empty()) DestroyNow(Roots());
    templateObjects.clear();
}

void World::DestroyNow(std::span<Object* const> roots) {
    const size_t first = changes.size();
    for (Object* root : roots) {
        root->dormant = true;
        CollectChanges(*root);
    }
    ApplyChanges(first);

    for (Object* object : CollectTrees(roots)) {
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component& component = *object->components[i];
            // A component that never had its OnCreate gets no OnDestroy either.
            if (component.created) RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    }

    for (Object* root : roots) root->transform->Link(nullptr);
    // Collected again because the hooks above may have changed the trees.
    const std::vector<Object*> trees = CollectTrees(roots);
    for (auto object = trees.rbegin(); object != trees.rend(); ++object) {
        const size_t index = (*object)->worldIndex;
        // Fills the gap with the last object instead of shifting the rest. Removing index 1 of 5
        // moves the object at 4 to 1, and its `worldIndex` must follow.
        std::swap(objects[index], objects.back());
        objects[index]->worldIndex = index;
        objects.pop_back();
    }
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& object : objects) {
        if (!object->transform->parent) roots.push_back(object.get());
    }
    return roots;
}

void World::LogHookException(const Component& component, const char* hook) {
    // Must run inside a catch block, as in `RunHook`, for there to be a current exception.
    LogCurrentException(fmt::format("{}::{} on \"{}\"", TypeName(typeid(component)), hook, component.object->Path()));
}

Ref<Object> FindObject(std::string_view name) {
    for (const Ref<Transform>& transform : FindComponents<Transform>()) {
        if (transform->GetObject().Name() == name) return transform->GetObject();
    }
    return {};
}

}  // namespace engine
