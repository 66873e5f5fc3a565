#include "engine/ui/layout_group.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Vec2 CurrentSize(const RectTransform& rect) {
    return rect.AnchorMin() == rect.AnchorMax() ? rect.SizeDelta() : rect.GetRect().Size();
}

Vec2 PreferredSizeOf(const RectTransform& rect) {
    Vec2 size = CurrentSize(rect);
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

Vec2 LayoutGroup::AlignmentShare() const {
    const int index = static_cast<int>(childAlignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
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
    child.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
    child.SetSizeDelta(size);
}

void LinearLayoutGroup::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("controlChildWidth", controlChildWidth);
    fields.Optional("controlChildHeight", controlChildHeight);
    fields.Optional("childForceExpandWidth", childForceExpandWidth);
    fields.Optional("childForceExpandHeight", childForceExpandHeight);
}

void LinearLayoutGroup::Arrange(std::vector<Child>& children, Rect area) {
    if (children.empty()) return;
    const int cross = 1 - axis;
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Vec2 available = area.Size();
    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const Child& child : children) {
        Vec2 size = CurrentSize(*child.rect);
        for (int dimension : {axis, cross}) {
            if (control[dimension]) size[dimension] = child.preferred[dimension];
        }
        if (control[cross] && expand[cross]) size[cross] = available[cross];
        total += size[axis];
        sizes.push_back(size);
    }
    if (control[axis] && expand[axis] && total < available[axis]) {
        const float extra = (available[axis] - total) / static_cast<float>(children.size());
        for (Vec2& size : sizes) size[axis] += extra;
        total = available[axis];
    }
    const Vec2 share = AlignmentShare();
    float along = area.Min()[axis] + (available[axis] - total) * share[axis];
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 corner;
        corner[axis] = along;
        corner[cross] = area.Min()[cross] + (available[cross] - sizes[i][cross]) * share[cross];
        Put(*children[i].rect, corner, sizes[i]);
        along += sizes[i][axis] + spacing;
    }
}

void GridLayoutGroup::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Optional("cellSize", cellSize, AtLeast(0));
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns, AtLeast(0));
}

void GridLayoutGroup::Arrange(std::vector<Child>& children, Rect area) {
    if (children.empty()) return;
    const int fitting = ToInt(std::floor((area.width + spacing.x) / (cellSize.x + spacing.x)));
    const int count = static_cast<int>(children.size());
    const int across = std::min(columns > 0 ? columns : std::max(fitting, 1), count);
    const int rows = (count + across - 1) / across;
    const Vec2 block(static_cast<float>(across) * (cellSize.x + spacing.x) - spacing.x,
                     static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y);
    const Vec2 start = area.Min() + (area.Size() - block) * AlignmentShare();
    for (int i = 0; i < count; ++i) {
        const Vec2 cell(static_cast<float>(i % across), static_cast<float>(i / across));
        Put(*children[static_cast<size_t>(i)].rect, start + cell * (cellSize + spacing), cellSize);
    }
}

CONTENT_TYPE(HorizontalLayoutGroup);
CONTENT_TYPE(VerticalLayoutGroup);
CONTENT_TYPE(GridLayoutGroup);

}  // namespace engine
