/*
 * Passes real changes of the enabled flag to the world, and starts routines in the scope that
 * `StopAllRoutines` cancels.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    GetWorld().RefreshActivation(*this);
}

RoutineHandle Component::StartRoutine(Routine body, Place place) {
    return object->IsActive() ? StartTask(routineScope, std::move(body), place) : RoutineHandle();
}

}  // namespace engine
