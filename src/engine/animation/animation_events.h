#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The handlers of a clip's events on one object, by name.
class AnimationEventList {
public:
    template <std::derived_from<Component> Owner, class Base>
        requires std::derived_from<Owner, Base>
    void Add(std::string_view name, Owner* owner, void (Base::*method)()) {
        handlers.push_back({std::string(name), Ref<Component>(owner), [owner, method](float) { (owner->*method)(); }});
    }

    /// For handlers that take the event's number.
    template <std::derived_from<Component> Owner, class Base>
        requires std::derived_from<Owner, Base>
    void Add(std::string_view name, Owner* owner, void (Base::*method)(float)) {
        handlers.push_back(
            {std::string(name), Ref<Component>(owner), [owner, method](float v) { (owner->*method)(v); }});
    }

    /// Calls the handlers of that name on the object. It gathers them again whenever the object has gained a
    /// component. False when no handler has that name; one whose component is disabled is skipped.
    bool Raise(const Object& object, std::string_view name, float value);

private:
    struct Handler {
        std::string name;
        Ref<Component> owner;
        std::function<void(float)> call;
    };

    void Collect(const Object& object);

    std::vector<Handler> handlers;
    size_t componentsSeen = 0;
};

/// Implemented by a component that handles the events of the clips played on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    /// Adds a handler for each event name, such as `events.Add("Shoot", this, &Spitter::Shoot)`.
    virtual void AnimationEvents(AnimationEventList& events) = 0;
};

}  // namespace engine
