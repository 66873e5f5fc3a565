/*
 * Collects the children that take part in a layout, each with the size it asks for, and passes
 * them to the derived group's Arrange with the padded area. Arrange hands back positions through
 * Put, which turns corners measured downwards into anchored positions measured upwards.
 */
#include "engine/ui/layout_group.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Starts from the current size, which the first enabled graphic with a wish replaces on both axes;
// a layout element then overrides each axis that is not negative. A graphic asking for 80 by 20
// and an element of (-1, 40) give 80 by 40.
Vec2 PreferredSizeOf(const RectTransform& rect) {
    Vec2 size = LayoutGroup::CurrentSize(rect);
    for (const auto& component : rect.GetObject().Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        const Vec2 wanted = graphic->PreferredSize();
        if (wanted.x > 0 || wanted.y > 0) {
            size = wanted;
            break;
        }
    }
    if (const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>()) {
        const Vec2 given = element->PreferredSize();
        if (given.x >= 0) size.x = given.x;
        if (given.y >= 0) size.y = given.y;
    }
    return size;
}

bool IsLaidOut(const RectTransform& rect) {
    if (!rect.GetObject().IsActive()) return false;
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    // Only an enabled element can keep its object out of the layout.
    return !(element && element->IsActiveAndEnabled() && element->IgnoresLayout());
}

}  // namespace

void Padding::Fields(FieldList& fields) {
    fields.Optional("left", left);
    fields.Optional("right", right);
    fields.Optional("top", top);
    fields.Optional("bottom", bottom);
}

void LayoutGroup::Fields(FieldList& fields) {
    fields.Optional("padding", padding);
    fields.Optional("childAlignment", childAlignment);
}

Vec2 LayoutGroup::CurrentSize(const RectTransform& child) {
    // With both anchors at one point the size delta is the size itself; with stretched anchors it
    // is only a difference, so the rectangle is measured.
    return child.AnchorMin() == child.AnchorMax() ? child.SizeDelta() : child.GetRect().Size();
}

Vec2 LayoutGroup::AlignmentShare() const {
    const int index = static_cast<int>(childAlignment);
    // Index 5 is row 1, column 2, which gives a share of (1, 0.5): right edge, middle height.
    const int row = index / 3;  // the alignments run left to right, then top to bottom
    return {static_cast<float>(index % 3) / 2, static_cast<float>(row) / 2};
}

void LayoutGroup::DriveLayout(RectTransform& rect, const UiNodeState&) {
    std::vector<Child> children;
    for (Transform* child : rect.GetTransform().Children()) {
        const Ref<RectTransform> childRect = child->GetComponent<RectTransform>();
        if (childRect && IsLaidOut(*childRect)) children.push_back({childRect.Get(), PreferredSizeOf(*childRect)});
    }
    const Vec2 size = rect.GetRect().Size();
    // Measured from the upper-left corner of the group's rectangle, y down.
    const Rect area{padding.left, padding.top, size.x - padding.left - padding.right,
                    size.y - padding.top - padding.bottom};
    Arrange(children, area);
}

void LayoutGroup::Put(RectTransform& child, Vec2 corner, Vec2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    const Vec2 pivot = child.Pivot();
    // The position is that of the pivot. A corner of (10, 20), a size of 100 by 50 and a centred
    // pivot give (60, -45).
    child.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
    child.SetSizeDelta(size);
}

}  // namespace engine
