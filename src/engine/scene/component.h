#pragma once

#include <cstdint>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Container;
class FieldList;

/// A piece of behaviour or data on an `Object`. Subclasses override the hooks they need; an exception ends only the
/// hook in which it occurs.
class Component : public Tracked {
public:
    /// Lists what content can set. That one list also drives copying.
    virtual void Fields(FieldList&) {}
    /// Takes services from the container, before any other hook and also on inactive objects.
    virtual void Inject(Container&) {}
    /// Checks or completes the fields once, when their content file has been read. A throw fails the load. Copies of a
    /// template do not run it, so whatever it sets must be a listed field.
    virtual void OnValidate() {}

    Object& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }
    template <class T>
    Ref<T> RequireComponent() const {
        return object->RequireComponent<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }

    /// Runs the first step inside this call. The routine ends when the object is deactivated or destroyed, and does
    /// not start on an inactive one. Disabling the component leaves it running.
    RoutineHandle StartRoutine(Routine body, Place place = Place::current());
    void StopAllRoutines() { routineScope.Cancel(); }

protected:
    /// Once, when the object is first active, also for a disabled component.
    virtual void OnCreate() {}
    /// After `OnCreate` of everything that was activated together with it.
    virtual void OnEnable() {}
    /// Once, after the call that enabled it has returned and before its first update, physics step or contact.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only when `OnCreate` has run.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    /// The application went to the background or came back.
    virtual void OnBackgroundChanged(bool /*inBackground*/) {}
    virtual void OnDrawGizmos() {}

private:
    friend class Object;
    friend class World;

    enum Phase : uint8_t { PhysicsStep, Update, LateUpdate, PhaseCount };

    // A hook that is not overridden takes its component off that phase's list, so it costs nothing afterwards.
    virtual void OnPhysicsStep() { wantsPhase[PhysicsStep] = false; }
    virtual void OnUpdate() { wantsPhase[Update] = false; }
    virtual void OnLateUpdate() { wantsPhase[LateUpdate] = false; }

    Object* object = nullptr;
    LifetimeScope routineScope;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool awaitingStart = false;
    bool wantsPhase[PhaseCount] = {true, true, true};
    bool listedInPhase[PhaseCount] = {};
};

template <class T>
Ref<T> Object::GetComponent() const {
    for (const auto& owned : components) {
        Component& component = *owned;
        if constexpr (std::is_final_v<T>) {
            if (typeid(component) == typeid(T)) return static_cast<T&>(component);
        } else if (T* found = dynamic_cast<T*>(&component)) {
            return {found, component};
        }
    }
    return {};
}

template <class T>
Ref<T> Object::RequireComponent() const {
    const Ref<T> found = GetComponent<T>();
    if (!found) ThrowMissing(TypeName<T>());
    return found;
}

}  // namespace engine
