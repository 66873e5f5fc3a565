/*
 * Turns the frame's pointer samples into calls on UI components. For each sample
 * `TakePointerEvents` finds the topmost graphic, updates the hover, then hands the event to
 * `Press`, `Move` or `Release`. These share one `PressState`: the press picks the receivers, and
 * later moves and the release go to them wherever the pointer is by then. Receivers are found by
 * climbing from the hit object through its parents. The public queries use the same hit test and
 * climb.
 */
#include "engine/ui/event_system.h"

#include "engine/core/application.h"
#include "engine/core/frame_stage.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// `press`, `click` and `drag` are picked separately and may sit on different objects, such as a
// button inside a scrolling list.
struct PressState {
    bool pressed = false;
    bool dragging = false;
    Vec2 pressPosition{0};
    Vec2 lastPosition{0};
    Ref<Component> press;
    Ref<Component> click;
    Ref<Component> drag;
    std::vector<Ref<Object>> hovered;  ///< The object under the pointer and its parents.
    Ref<Object> selected;
};

PressState& State() {
    return LaunchState<PressState>();
}

Object* ParentOf(const Object& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? &parent->GetObject() : nullptr;
}

template <class Handler>
Component* HandlerOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return component.get();
    }
    return nullptr;
}

template <class Handler>
Ref<Component> Nearest(Object* from) {
    for (Object* at = from; at; at = ParentOf(*at)) {
        if (Component* found = HandlerOn<Handler>(*at)) return found;
    }
    return {};
}

/// Calls the handler if its component is still there and still takes such events.
template <class Handler>
void Deliver(const Ref<Component>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
             const char* name) {
    Component* component = target.Get();
    // An earlier callback may have destroyed or disabled the receiver since it was picked. The
    // cast can fail too: a component picked as a `DragHandler` need not take `OnBeginDrag`, and
    // then the event is skipped.
    if (!component || !component->IsActiveAndEnabled()) return;
    if (auto* handler = dynamic_cast<Handler*>(component)) {
        World::RunHook(*component, name, [&] { (handler->*method)(event); });
    }
}

Ref<Graphic> TopHit(Vec2 point) {
    const std::span<const RaycastTarget> targets = UiLayout::RaycastTargets();
    // Goes from the back of the list, so the last listed target that holds the point wins.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        Graphic* graphic = target->graphic.Get();
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (target->clipped && !target->clip.Contains(point)) continue;
        if (graphic->Contains(point)) return *graphic;
    }
    return {};
}

void UpdateHover(const PointerEvent& event) {
    std::vector<Ref<Object>> now;
    for (Object* at = event.hit.Get(); at; at = ParentOf(*at)) now.emplace_back(at);
    std::vector<Ref<Object>>& before = State().hovered;
    // Walks a copy, since the callbacks run while the loop is going. Moving from one child to its
    // sibling under the same parent, the child left gets an exit and the sibling an enter, while
    // the parent, in both chains, hears nothing.
    for (const Ref<Object>& left : std::vector(before)) {
        if (!left || std::ranges::find(now, left) != now.end()) continue;
        for (const auto& component : left->Components()) {
            Deliver(Ref<Component>(component.get()), &PointerExitHandler::OnPointerExit, event, "OnPointerExit");
        }
    }
    // The new chain is stored after the exits and before the enters.
    const std::vector<Ref<Object>> previous = std::exchange(before, now);
    for (const Ref<Object>& entered : now) {
        if (!entered || std::ranges::find(previous, entered) != previous.end()) continue;
        for (const auto& component : entered->Components()) {
            Deliver(Ref<Component>(component.get()), &PointerEnterHandler::OnPointerEnter, event, "OnPointerEnter");
        }
    }
}

void Press(const PointerEvent& event) {
    PressState& state = State();
    state.pressed = true;
    state.dragging = false;
    state.pressPosition = event.position;
    state.press = Nearest<PointerDownHandler>(event.hit.Get());
    state.click = Nearest<PointerClickHandler>(event.hit.Get());
    state.drag = Nearest<DragHandler>(event.hit.Get());
    // With no press handler the hit object itself is selected, and a press on nothing clears the
    // selection. This comes before the delivery, so a handler that sets the selection has the last
    // word.
    state.selected = state.press ? Ref<Object>(state.press->GetObject()) : event.hit;
    Deliver(state.press, &PointerDownHandler::OnPointerDown, event, "OnPointerDown");
}

void Move(const PointerEvent& event) {
    PressState& state = State();
    // Without a drag receiver, movement never cancels the click, however far it goes.
    if (!state.pressed || !state.drag) return;
    // Measured from where the press began, not from the last sample, so that a slow drag adds up.
    // The sample that crosses the threshold brings both `OnBeginDrag` and the first `OnDrag`.
    if (!state.dragging && glm::distance(event.position, state.pressPosition) >= EventSystem::DragThreshold()) {
        state.dragging = true;
        Deliver(state.drag, &BeginDragHandler::OnBeginDrag, event, "OnBeginDrag");
        // A drag that another object takes over ends the press without a click.
        if (state.press && &state.press->GetObject() != &state.drag->GetObject()) {
            // Emptying `press` keeps `Release` from sending a second `OnPointerUp`.
            Deliver(std::exchange(state.press, {}), &PointerUpHandler::OnPointerUp, event, "OnPointerUp");
            state.click = {};
        }
    }
    if (state.dragging) Deliver(state.drag, &DragHandler::OnDrag, event, "OnDrag");
}

void Release(const PointerEvent& event) {
    PressState& state = State();
    if (!state.pressed) return;
    state.pressed = false;
    // The order is end of drag, up, click. Each field is cleared before its callback runs, so the
    // handler finds that part of the press already over.
    if (std::exchange(state.dragging, false)) Deliver(state.drag, &EndDragHandler::OnEndDrag, event, "OnEndDrag");
    Deliver(std::exchange(state.press, {}), &PointerUpHandler::OnPointerUp, event, "OnPointerUp");
    const Ref<Component> click = std::exchange(state.click, {});
    // Compares the click handlers, not the graphics hit: pressing a button's icon and releasing on
    // its label still clicks, as both climb to the same button.
    if (click && Nearest<PointerClickHandler>(event.hit.Get()) == click) {
        Deliver(click, &PointerClickHandler::OnPointerClick, event, "OnPointerClick");
    }
    state.drag = {};
}

void TakePointerEvents() {
    const std::span<const PointerInput::Sample> samples = PointerInput::ThisFrame();
    // A frame without samples skips the layout refresh and leaves the hover as it was.
    if (samples.empty()) return;
    UiLayout::Refresh();
    PressState& state = State();
    for (const PointerInput::Sample& sample : samples) {
        PointerEvent event;
        event.position = sample.position;
        event.delta = sample.position - state.lastPosition;
        // At a `Down` the state still holds the previous press, because `Press` stores the new
        // position only later.
        event.pressPosition = sample.phase == PointerInput::Phase::Down ? sample.position : state.pressPosition;
        const Ref<Graphic> hit = TopHit(sample.position);
        if (hit) event.hit = hit->GetObject();
        state.lastPosition = sample.position;
        UpdateHover(event);
        switch (sample.phase) {
            case PointerInput::Phase::Down: Press(event); break;
            case PointerInput::Phase::Move: Move(event); break;
            case PointerInput::Phase::Up: Release(event); break;
        }
    }
}

ENGINE_FRAME_STAGE(Pointer, TakePointerEvents);

}  // namespace

Ref<Graphic> EventSystem::Raycast(Vec2 point) {
    UiLayout::Refresh();
    return TopHit(point);
}

Ref<Object> EventSystem::TapTargetAt(Vec2 point) {
    const Ref<Graphic> hit = Raycast(point);
    if (!hit) return {};
    // A click handler anywhere up the chain goes before a nearer one that only takes presses; with
    // neither, the graphic itself is the answer.
    if (const Ref<Component> click = Nearest<PointerClickHandler>(&hit->GetObject())) return click->GetObject();
    if (const Ref<Component> press = Nearest<PointerDownHandler>(&hit->GetObject())) return press->GetObject();
    return hit->GetObject();
}

Vec2 EventSystem::ScreenCenter(const Object& object) {
    UiLayout::Refresh();
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    // Without a layout rectangle, the x and y of the world position are taken as screen pixels.
    return rect ? rect->ScreenRect().Center() : Vec2(object.GetTransform().Position());
}

bool EventSystem::CanTap(const Object& object) {
    // False when something else covers the centre, but true when the hit is a child, such as a
    // label, that climbs to this object.
    return object.IsActive() && TapTargetAt(ScreenCenter(object)).Get() == &object;
}

Ref<Object> EventSystem::Selected() {
    return State().selected;
}

void EventSystem::SetSelected(Ref<Object> object) {
    State().selected = object;
}

float EventSystem::DragThreshold() {
    // A twentieth of an inch: 16 pixels at 320 dpi. The floor of one pixel matters when the dpi is
    // zero, as a threshold of 0 would make any move a drag.
    return std::max(App().screen.dpi / 20, 1.f);
}

}  // namespace engine
