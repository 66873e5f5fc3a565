/*
 * Gathers named handlers from the components of an object that implement AnimationEventReceiver,
 * and calls those whose name matches a raised event. Gathering is left to Raise, which does it
 * when the component count differs from the last one seen.
 */
#include "engine/animation/animation_events.h"

#include <fmt/format.h>

#include "engine/core/guard.h"

namespace engine {

void AnimationEventList::Collect(const Object& object) {
    handlers.clear();
    componentsSeen = object.Components().size();
    for (const auto& component : object.Components()) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get())) receiver->AnimationEvents(*this);
    }
}

bool AnimationEventList::Raise(const Object& object, std::string_view name, float value) {
    if (componentsSeen != object.Components().size()) Collect(object);
    bool found = false;
    for (const Handler& handler : handlers) {
        if (handler.name != name) continue;
        // Set before the owner is checked, so a name whose handlers are all disabled still counts
        // as found.
        found = true;
        const Component* owner = handler.owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        // Caught for each handler, so one that throws does not keep the rest from running.
        try {
            handler.call(value);
        } catch (...) {
            LogCurrentException(fmt::format("animation event \"{}\" on \"{}\"", name, owner->GetObject().Path()));
        }
    }
    return found;
}

}  // namespace engine
