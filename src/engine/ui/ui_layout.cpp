/*
 * Places canvas rectangles from the root down and records which graphics take touches. The root is
 * sized first, then the tree walk places each rectangle inside its parent's and runs the layout
 * drivers on it before its children are reached. A refresh has no check for changes: it clears the
 * shared target list and lays out every canvas that is in the drawing order.
 */
#include "engine/ui/ui_layout.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/frame_stage.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

struct LayoutState {
    std::vector<RaycastTarget> targets;
};

LayoutState& State() {
    return LaunchState<LayoutState>();
}

void PlaceRoot(Canvas& canvas) {
    RectTransform& rect = canvas.Rect();
    // A world canvas keeps its own size and its pose in the scene; the rest applies to overlays.
    if (canvas.Mode() == CanvasMode::World) return rect.PlaceAsRoot(rect.SizeDelta());
    const float factor = canvas.ScaleFactor();
    const Vec2 screen = App().screen.Size();
    // The size is in canvas units and the scale set below turns it back into pixels: 1920 x 1080
    // at factor 1.5 is 1280 x 720 units.
    rect.PlaceAsRoot(screen / factor);
    // The canvas covers the screen whatever lies above it, so its world position is in screen pixels.
    Transform& transform = rect.GetTransform();
    // Writing an unchanged pose would still make every transform beneath it work its pose out again.
    const Vec3 position(screen * rect.Pivot(), 0);
    if (transform.Position() != position) transform.SetPosition(position);
    if (transform.Rotation() != NoRotation) transform.SetRotation(NoRotation);
    const Ref<Transform> parent = transform.Parent();
    const Vec3 above = parent ? parent->Scale() : Vec3(1);
    const auto divide = [](float a, float b) { return b != 0 ? a / b : 0; };
    // Dividing by the parent's scale cancels it: factor 1.5 under a parent scaled by 2 needs a
    // local 0.75. A parent scale of zero cannot be cancelled and gives 0.
    const Vec3 scale(divide(factor, above.x), divide(factor, above.y), divide(1, above.z));
    if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
}

void LayOut(Canvas& canvas, std::vector<RaycastTarget>& targets) {
    PlaceRoot(canvas);
    const bool takesTouches = canvas.Mode() == CanvasMode::Overlay;
    WalkCanvas(canvas, [&](RectTransform& rect, const UiNodeState& state) {
        // The root was placed above. Below it, the walk descends only from one `RectTransform` to
        // its direct children, so the parent has one too.
        if (&rect != &canvas.Rect()) rect.Place(rect.GetTransform().Parent()->GetComponent<RectTransform>()->GetRect());
        for (const auto& component : rect.GetObject().Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            // Runs once this rectangle is placed and before the walk goes deeper, so what a driver
            // sets on the children is used when they are placed in the same pass.
            if (auto* driver = dynamic_cast<LayoutDriver*>(component.get())) driver->DriveLayout(rect, state);
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && takesTouches && state.blocksRaycasts && graphic->IsRaycastTarget()) {
                targets.push_back({*graphic, state.clipped, state.clip});
            }
        }
    });
}

void RefreshUi() {
    UiLayout::Refresh();
}

ENGINE_FRAME_STAGE(Layout, RefreshUi);

}  // namespace

void UiLayout::Refresh() {
    std::vector<RaycastTarget>& targets = State().targets;
    targets.clear();
    for (Canvas* canvas : Canvas::InDrawingOrder()) LayOut(*canvas, targets);
}

std::span<const RaycastTarget> UiLayout::RaycastTargets() {
    // The span looks into the shared vector, so it must not be held across a refresh.
    return State().targets;
}

}  // namespace engine
