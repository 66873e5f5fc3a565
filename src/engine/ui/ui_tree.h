#pragma once

#include <functional>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

/// What the canvas groups and masks above a UI object leave it.
struct UiNodeState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  ///< In screen pixels, when `clipped`.
};

/// A component that sets the layout of its object's children, or follows the layout of its own, before they are
/// placed: a layout group, a slider, the look of a button.
class LayoutDriver {
public:
    virtual ~LayoutDriver() = default;
    virtual void DriveLayout(RectTransform& rect, const UiNodeState& state) = 0;
};

/// Visits an active canvas tree parents first, in drawing order. Objects without a `RectTransform` are left out with
/// everything beneath them, and so are inactive ones, which therefore cost nothing.
void WalkCanvas(Canvas& canvas, const std::function<void(RectTransform&, const UiNodeState&)>& visit);

}  // namespace engine
