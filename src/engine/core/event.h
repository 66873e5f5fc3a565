#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/lifetime.h"

namespace engine {

/// An optional callback without arguments.
using Action = std::function<void()>;

/// Calls its subscribers in the order they were added. A subscription ends with its owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Lifetime owner, Handler handler, Place place = Place::current()) {
        Subscribers& list = Edit();
        if (list.size() == list.capacity()) std::erase_if(list, [](const auto& s) { return !s.owner.IsAlive(); });
        list.push_back({owner, std::move(handler), place});
    }

    template <class Owner, class Base, class... Parameters>
    void Subscribe(Owner* owner, void (Base::*method)(Parameters...), Place place = Place::current()) {
        Subscribe(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }), place);
    }

    /// Ends every subscription of that owner.
    void Unsubscribe(Lifetime owner) {
        if (subscribers) std::erase_if(Edit(), [&](const auto& s) { return s.owner == owner; });
    }

    void Clear() { subscribers.reset(); }

    bool HasSubscribers() const {
        return subscribers && std::ranges::any_of(*subscribers, [](const auto& s) { return s.owner.IsAlive(); });
    }

    /// Calls those who were subscribed when the call began and are still alive. An exception ends only its handler.
    void Raise(Args... args) const {
        const std::shared_ptr<const Subscribers> snapshot = subscribers;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot) {
            if (subscriber.owner.IsAlive()) Guarded(subscriber.place, [&] { subscriber.handler(args...); });
        }
    }

private:
    struct Subscriber {
        Lifetime owner;
        Handler handler;
        Place place;
    };
    using Subscribers = std::vector<Subscriber>;

    /// The list is copied only when it changes while a `Raise` is walking it.
    Subscribers& Edit() {
        if (!subscribers) subscribers = std::make_shared<Subscribers>();
        if (subscribers.use_count() > 1) subscribers = std::make_shared<Subscribers>(*subscribers);
        return *subscribers;
    }

    std::shared_ptr<Subscribers> subscribers;
};

}  // namespace engine
