#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class Canvas;
class Text;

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

    /// The texts that would be drawn now, on any canvas, in drawing order: active, enabled, not empty, and not
    /// faded out by their colour or a canvas group.
    static std::vector<Ref<Text>> VisibleTexts();
};

}  // namespace engine
