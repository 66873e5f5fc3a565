#pragma once

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Varnel::Helpers {

/// The base of a scene component that code reaches from anywhere, without injection: `T::Instance()`. The latest
/// object of the class to be created is the instance; once it is gone, the next read looks for another in the
/// scene. Nothing stops duplicates, and nothing keeps the object across scene loads.
template <class T>
class MonoSingleton : public engine::Component {
public:
    /// Empty, with an error line, when no active object of the class exists.
    static engine::Ref<T> Instance() {
        engine::Ref<T>& instance = Registered().instance;
        if (instance) return instance;
        instance = engine::FindComponent<T>();
        if (!instance) engine::Log::Error("{} MonoSingleton is null", engine::TypeName<T>());
        return instance;
    }

protected:
    /// Registers this object in place of any earlier one. A subclass that overrides it calls it first.
    void OnCreate() override { Registered().instance = static_cast<T&>(*this); }

private:
    /// One for each class, living as long as the launch.
    struct Slot {
        engine::Ref<T> instance;
    };

    static Slot& Registered() { return engine::LaunchState<Slot>(); }
};

}  // namespace Varnel::Helpers
