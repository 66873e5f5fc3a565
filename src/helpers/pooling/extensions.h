#pragma once

#include <vector>

#include "engine/content/content_types.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pooling {

/// Small tools of the pools.
class Extensions {
public:
    Extensions() = delete;

    /// Runs the action on the host after so many seconds of game time, unless the host's object is deactivated first.
    static engine::RoutineHandle DelayedInvoke(engine::Component& host, float delay, engine::Action action);
    /// Waits so many seconds of game time, then runs the action.
    static engine::Routine WaitAndDo(float delay, engine::Action action);

    /// Every registered class that is a `T`, by name, for choosing one in content. It makes one of each registered
    /// class to find out, so it is not for the frame loop.
    template <class T>
    static std::vector<const engine::ContentType*> GetTypesImplementingInterface() {
        std::vector<const engine::ContentType*> found;
        for (const engine::ContentType* type : engine::ContentType::All()) {
            if (type->Create<T>()) found.push_back(type);
        }
        return found;
    }
};

}  // namespace Pooling
