#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Graphic;
class Object;

/// Takes this frame's pointer events to the UI: it finds the graphic under the pointer, top first, and delivers
/// presses, releases, clicks, drags and hovering to the nearest handler up its parents.
class EventSystem {
public:
    /// The graphic on top at the point; empty over nothing.
    static Ref<Graphic> Raycast(Vec2 point);
    /// The object that a tap at the point would reach: the nearest to take clicks, or presses, up from the graphic on
    /// top, or that graphic's own object. Empty over nothing.
    static Ref<Object> TapTargetAt(Vec2 point);
    /// The centre of an object's layout rectangle in screen pixels, where a tap on it goes.
    static Vec2 ScreenCenter(const Object& object);
    /// Whether a tap at the object's centre would reach it, and nothing else would take the touch.
    static bool CanTap(const Object& object);

    /// The object that took the last press, for input fields; cleared by a press elsewhere.
    static Ref<Object> Selected();
    static void SetSelected(Ref<Object> object);

    /// Pixels that a pressed pointer must move before a drag begins: a twentieth of an inch.
    static float DragThreshold();
};

}  // namespace engine
