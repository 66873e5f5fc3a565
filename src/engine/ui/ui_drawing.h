#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class Canvas;

/// The geometry of a world canvas, in world space, for the 3D renderer to draw where it stands in the scene.
struct WorldCanvasGeometry {
    Ref<Canvas> canvas;
    UiDrawList list;
};

/// Turns the active canvases into draw lists, after bringing their layout up to date.
class UiDrawing {
public:
    /// Every overlay canvas, lowest sort order first, in screen pixels.
    static const UiDrawList& BuildOverlay();
    static const std::vector<WorldCanvasGeometry>& BuildWorldCanvases();
};

}  // namespace engine
