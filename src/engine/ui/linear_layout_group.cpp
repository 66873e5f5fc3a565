/*
 * Lays children out along one axis with a single routine for rows and columns, indexing vectors by
 * axis and cross. A first pass settles the sizes and their total, leftover space may then be
 * shared out, and a last pass places the children one after another.
 */
#include "engine/ui/linear_layout_group.h"

#include "engine/content/fields.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {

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
    // Starts with the gaps, one fewer than the children; the return on an empty list keeps this
    // subtraction from wrapping.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const Child& child : children) {
        // An axis the group doesn't control keeps the child's current size.
        Vec2 size = CurrentSize(*child.rect);
        for (int dimension : {axis, cross}) {
            if (control[dimension]) size[dimension] = child.preferred[dimension];
        }
        if (control[cross] && expand[cross]) size[cross] = available[cross];
        total += size[axis];
        sizes.push_back(size);
    }
    // Sizes 50 and 100 with spacing 10 total 160; in a space of 300 each child gains 70. Children
    // that already overflow are not shrunk.
    if (control[axis] && expand[axis] && total < available[axis]) {
        const float extra = (available[axis] - total) / static_cast<float>(children.size());
        for (Vec2& size : sizes) size[axis] += extra;
        // No free space is left, so the alignment below shifts nothing along this axis.
        total = available[axis];
    }
    const Vec2 share = AlignmentShare();
    float along = area.Min()[axis] + (available[axis] - total) * share[axis];
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 corner;
        corner[axis] = along;
        // Across the axis each child is aligned by its own size, not as a block.
        corner[cross] = area.Min()[cross] + (available[cross] - sizes[i][cross]) * share[cross];
        Put(*children[i].rect, corner, sizes[i]);
        along += sizes[i][axis] + spacing;
    }
}

CONTENT_TYPE(HorizontalLayoutGroup);
CONTENT_TYPE(VerticalLayoutGroup);

}  // namespace engine
