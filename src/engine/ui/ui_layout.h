#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Canvas;
class Graphic;

/// A graphic that can take touches, as the last layout found it.
struct RaycastTarget {
    Ref<Graphic> graphic;
    bool clipped = false;
    Rect clip;  ///< In screen pixels; touches outside it miss.
};

/// Places every rectangle of the active canvases. The frame does it at its end; anyone who needs the layout in the
/// middle of a frame can ask for it.
class UiLayout {
public:
    static void Refresh();

    /// The graphics on overlay canvases that take touches, in drawing order: the last is on top.
    static std::span<const RaycastTarget> RaycastTargets();
};

}  // namespace engine
