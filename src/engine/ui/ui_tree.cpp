/*
 * Walks a canvas depth first and hands each visitor the opacity, touch flags and clip that apply
 * to that rectangle. The state is passed by value, so what a branch adds reaches its descendants
 * but not its siblings. It starts from the defaults at the canvas, so groups and masks on objects
 * above the canvas have no effect.
 */
#include "engine/ui/ui_tree.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Rect Intersect(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Raising the maximum to the minimum makes rectangles that don't meet give a zero size, not a
    // negative one: 0..10 and 20..30 give 20..20.
    const Vec2 max = glm::max(glm::min(a.Max(), b.Max()), min);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

UiNodeState WithGroups(const Object& object, UiNodeState state) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->IsActiveAndEnabled()) continue;
        // Groups combine downward: two at 0.5 leave 0.25, and a flag once cleared cannot be set
        // again deeper down.
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->IsInteractable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
    return state;
}

/// A mask clips what lies beneath it, after its own rectangle has been placed.
UiNodeState WithMask(const RectTransform& rect, UiNodeState state) {
    const Ref<RectMask> mask = rect.GetComponent<RectMask>();
    if (!mask || !mask->IsActiveAndEnabled()) return state;
    const Rect area = rect.ScreenRect();
    state.clip = state.clipped ? Intersect(state.clip, area) : area;
    state.clipped = true;
    return state;
}

void Walk(RectTransform& rect, UiNodeState state,
          const std::function<void(RectTransform&, const UiNodeState&)>& visit) {
    state = WithGroups(rect.GetObject(), state);
    // The order matters: groups affect their own object, so they come before the visit. The mask
    // comes after, because the layout's visitor places the rectangle it reads, and so a mask
    // doesn't clip graphics on its own object.
    visit(rect, state);
    state = WithMask(rect, state);
    for (Transform* child : rect.GetTransform().Children()) {
        if (!child->GetObject().IsActive()) continue;
        if (const Ref<RectTransform> childRect = child->GetComponent<RectTransform>()) Walk(*childRect, state, visit);
    }
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(RectTransform&, const UiNodeState&)>& visit) {
    Walk(canvas.Rect(), {}, visit);
}

}  // namespace engine
