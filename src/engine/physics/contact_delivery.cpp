/*
 * Turns one contact event into hook calls on the objects of both sides. Deliver picks the hook
 * from the phase and the trigger flags, then runs side A before side B. For each side Tell walks
 * the components of the collider's object, and of the body's object if that is another. The sideA
 * flag travels down to the call, which uses it to hand over the opposite collider.
 */
#include "engine/physics/contact_delivery.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using HandlerCall = void (*)(ContactHandler&, const ContactEvent&, bool sideA);

/// Which classes of component handle contacts. A cast that fails walks the whole class tree, comparing names, and a
/// crowd in the weapons' ranges asks that thousands of times a step.
struct HandlerClasses {
    std::unordered_map<const std::type_info*, bool> handles;
};

// The first component of a class pays for the cast and its result is kept, so later components of
// a class that handles nothing cost one lookup.
ContactHandler* HandlerOf(Component& component) {
    auto [entry, added] = LaunchState<HandlerClasses>().handles.try_emplace(&typeid(component), false);
    if (added) entry->second = dynamic_cast<ContactHandler*>(&component) != nullptr;
    return entry->second ? dynamic_cast<ContactHandler*>(&component) : nullptr;
}

/// Tells every enabled handler on the object, for as long as the object stays active.
void Tell(Object& object, const char* hook, HandlerCall call, const ContactEvent& event, bool sideA) {
    // Size and activity are read anew each round, because a hook may change the components or
    // switch the object off.
    for (size_t i = 0; i < object.Components().size() && object.IsActive(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        ContactHandler* handler = HandlerOf(component);
        if (!handler) continue;
        World::RunHook(component, hook, [&] { call(*handler, event, sideA); });
    }
}

Collision CollisionFor(const ContactEvent& event, bool sideA) {
    Collision collision{sideA ? event.b : event.a, sideA ? event.bodyB : event.bodyA, sideA ? event.a : event.b, {}};
    // A copy, so that turning the normals for side B leaves the event intact for the handlers
    // still to come.
    collision.contacts = event.contactsOnA;
    if (!sideA) {
        // Stored normals point toward A, so (0, 1, 0) reaches side B as (0, -1, 0).
        for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
    }
    return collision;
}

struct HookChoice {
    const char* name;
    HandlerCall call;
};

HookChoice ChooseHook(ContactPhase phase, bool trigger) {
    static constexpr HandlerCall triggerCalls[] = {
        [](ContactHandler& h, const ContactEvent& e, bool a) { h.OnTriggerEnter(a ? *e.b : *e.a); },
        [](ContactHandler& h, const ContactEvent& e, bool a) { h.OnTriggerStay(a ? *e.b : *e.a); },
        [](ContactHandler& h, const ContactEvent& e, bool a) { h.OnTriggerExit(a ? *e.b : *e.a); },
    };
    static constexpr HandlerCall collisionCalls[] = {
        [](ContactHandler& h, const ContactEvent& e, bool a) { h.OnCollisionEnter(CollisionFor(e, a)); },
        [](ContactHandler& h, const ContactEvent& e, bool a) { h.OnCollisionStay(CollisionFor(e, a)); },
        [](ContactHandler& h, const ContactEvent& e, bool a) { h.OnCollisionExit(CollisionFor(e, a)); },
    };
    static constexpr const char* triggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static constexpr const char* collisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    // The tables follow the order of ContactPhase: Stay is 1, which gives OnTriggerStay or
    // OnCollisionStay.
    const auto index = static_cast<size_t>(phase);
    return trigger ? HookChoice{triggerNames[index], triggerCalls[index]}
                   : HookChoice{collisionNames[index], collisionCalls[index]};
}

}  // namespace

void Deliver(const ContactEvent& event) {
    if (!event.a || !event.b) return;
    // Chosen once before any hook runs, so both sides hear the same kind even if a hook changes a
    // trigger flag.
    const HookChoice hook = ChooseHook(event.phase, event.a->IsTrigger() || event.b->IsTrigger());
    for (const bool sideA : {true, false}) {
        const Ref<Collider>& own = sideA ? event.a : event.b;
        const Ref<RigidBody>& body = sideA ? event.bodyA : event.bodyB;
        // Checked per side, since side A's hooks have already run when side B's turn comes.
        if (!own) continue;
        Object& object = own->GetObject();
        Tell(object, hook.name, hook.call, event, sideA);
        // A body on the collider's own object is skipped here, or its handlers would hear the
        // event twice.
        if (body && &body->GetObject() != &object) Tell(body->GetObject(), hook.name, hook.call, event, sideA);
    }
}

}  // namespace engine
