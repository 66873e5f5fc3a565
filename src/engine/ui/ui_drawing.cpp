/*
 * Walks the canvases in drawing order and lets each active graphic append its geometry to a draw
 * list. Overlay canvases share one list, while each world canvas gets its own. Each public method
 * refreshes the layout first, because matrices and clips are read from the placed rectangles. The
 * lists are kept in per-launch state and refilled in place, so a returned reference shows the new
 * content after the next build of its kind.
 */
#include "engine/ui/ui_drawing.h"

#include "engine/core/launch_state.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

struct DrawingState {
    UiDrawList overlay;
    std::vector<WorldCanvasGeometry> worldCanvases;
};

DrawingState& State() {
    return LaunchState<DrawingState>();
}

Vec2 AxisLengths(const Mat4& matrix) {
    // The first two columns are where the matrix sends the unit x and y axes, so their lengths are
    // the scale along each axis, whatever the rotation.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))};
}

GraphicContext ContextOf(const Canvas& canvas, const RectTransform& rect, const UiNodeState& state) {
    GraphicContext context;
    context.toWorld = rect.GetTransform().Matrix();
    context.alpha = state.alpha;
    const Vec2 lengths = AxisLengths(context.toWorld);
    if (canvas.Mode() == CanvasMode::Overlay) {
        // Overlay world space is measured in screen pixels, so the axis lengths already are pixels
        // per unit.
        context.pixelsPerUnit = lengths;
        // Snapping needs axes that run along the screen's: an x axis with no y part and a y axis
        // with no x part.
        context.snapToPixels = context.toWorld[0][1] == 0 && context.toWorld[1][0] == 0;
    } else {
        // Dividing by the canvas's own scale leaves the scale gained inside it: lengths of 0.02
        // under a canvas at 0.01, with 2 pixels per unit, give 4. The floor avoids dividing by
        // zero for a canvas scaled to nothing.
        const Vec2 canvasLengths = glm::max(AxisLengths(canvas.GetTransform().Matrix()), Vec2(1e-6f));
        context.pixelsPerUnit = canvas.PixelsPerUnit() * lengths / canvasLengths;
    }
    return context;
}

void Draw(Canvas& canvas, UiMeshBuilder& mesh) {
    WalkCanvas(canvas, [&](RectTransform& rect, const UiNodeState& state) {
        for (const auto& component : rect.GetObject().Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            // Set again for each graphic, because the builder still holds the clip of the one
            // before.
            mesh.SetClip(state.clipped, state.clip);
            graphic->Build(mesh, ContextOf(canvas, rect, state));
        }
    });
}

}  // namespace

const UiDrawList& UiDrawing::BuildOverlay() {
    UiLayout::Refresh();
    UiDrawList& list = State().overlay;
    list.Clear();
    // One builder serves the whole overlay, so neighbouring canvases can share a batch when
    // texture and clip match.
    UiMeshBuilder mesh(list);
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        if (canvas->Mode() == CanvasMode::Overlay) Draw(*canvas, mesh);
    }
    return list;
}

std::vector<Ref<Text>> UiDrawing::VisibleTexts() {
    UiLayout::Refresh();
    std::vector<Ref<Text>> texts;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        WalkCanvas(*canvas, [&](RectTransform& rect, const UiNodeState& state) {
            for (const auto& component : rect.GetObject().Components()) {
                auto* text = dynamic_cast<Text*>(component.get());
                if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
                if (state.alpha * text->Alpha() > 0) texts.emplace_back(text);
            }
        });
    }
    return texts;
}

const std::vector<WorldCanvasGeometry>& UiDrawing::BuildWorldCanvases() {
    UiLayout::Refresh();
    std::vector<WorldCanvasGeometry>& canvases = State().worldCanvases;
    canvases.clear();
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        if (canvas->Mode() != CanvasMode::World) continue;
        WorldCanvasGeometry& geometry = canvases.emplace_back(WorldCanvasGeometry{*canvas, {}});
        // The builder refers into the vector's last element, so it must not outlive this pass: the
        // next `emplace_back` may move the elements.
        UiMeshBuilder mesh(geometry.list);
        Draw(*canvas, mesh);
    }
    return canvases;
}

}  // namespace engine
