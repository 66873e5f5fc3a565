#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

/// One pointer event as the event system delivers it. Positions are in screen pixels from the lower-left corner.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< The movement since the pointer's previous event.
    Vec2 pressPosition{0};
    Ref<Object> hit;  ///< The object of the graphic that the pointer is over; empty over nothing.
};

// A component takes the events of whichever of these it derives from. An event goes to the nearest object, from the
// one under the pointer up its parents, that has an enabled component taking it.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is let go.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and release over the same handler.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Every object under the pointer and its parents take these when the pointer comes over them and leaves them.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins once a pressed pointer has moved further than a small threshold.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
