/*
 * Scales canvases to the screen and puts them in drawing order. Enabling a canvas adds it to a
 * launch-wide list with a rising number, and disabling takes it out. `InDrawingOrder` builds its
 * result afresh from that list, leaving out canvases inside others.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct CanvasList {
    std::vector<Ref<Canvas>> enabled;
    uint64_t enableCount = 0;
};

CanvasList& Canvases() {
    return LaunchState<CanvasList>();
}

bool IsNested(const Canvas& canvas) {
    // The search starts at the parent because one from the canvas's own object would find the
    // canvas itself.
    const Ref<Transform> parent = canvas.GetTransform().Parent();
    return parent && parent->GetObject().GetComponentInParents<Canvas>();
}

}  // namespace

void Canvas::Fields(FieldList& fields) {
    fields.Optional("mode", mode);
    fields.Optional("sortOrder", sortOrder);
    fields.Optional("referenceResolution", referenceResolution, AtLeast(1));
    fields.Optional("matchWidthOrHeight", matchWidthOrHeight, Between(0, 1));
    fields.Optional("expand", expand);
    fields.Optional("pixelsPerUnit", pixelsPerUnit, AtLeast(0.01f));
}

float Canvas::ScaleFactor() const {
    if (mode == CanvasMode::World) return 1;
    const Vec2 screen = App().screen.Size();
    // The logarithm of zero or less is no usable number, so an empty screen counts as scale 1.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // Blending the logarithms keeps a screen twice as wide and half as high at scale 1 when matching halfway.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    // A 2160 by 1920 screen against 1080 by 1920 gives 1 by width and 0 by height: scale 2 when
    // matching the width, about 1.41 halfway, and 1 with `expand`.
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    if (expand) return std::exp2(std::min(byWidth, byHeight));
    return std::exp2(Lerp(byWidth, byHeight, matchWidthOrHeight));
}

RectTransform& Canvas::Rect() const {
    return *rect;
}

void Canvas::OnCreate() {
    rect = RequireComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // A canvas enabled again gets a new number and so moves behind its equals in the order.
    enableNumber = ++Canvases().enableCount;
    Canvases().enabled.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Canvases().enabled, [this](const Ref<Canvas>& entry) { return !entry || entry.Get() == this; });
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& entry : Canvases().enabled) {
        if (Canvas* canvas = entry.Get(); canvas && canvas->rect && !IsNested(*canvas)) canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) {
        // The sort is not stable by itself; the unique enable numbers settle ties.
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->enableNumber < b->enableNumber;
    });
    return canvases;
}

CONTENT_TYPE(Canvas);

}  // namespace engine
