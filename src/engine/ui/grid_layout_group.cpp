/*
 * Places children in equal cells, ignoring the sizes they ask for. The column count comes from the
 * field or the width, then the whole block is aligned within the area.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/content/fields.h"

namespace engine {

void GridLayoutGroup::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Optional("cellSize", cellSize, AtLeast(0));
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns, AtLeast(0));
}

void GridLayoutGroup::Arrange(std::vector<Child>& children, Rect area) {
    if (children.empty()) return;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3.
    const int fitting = ToInt(std::floor((area.width + spacing.x) / (cellSize.x + spacing.x)));
    const int count = static_cast<int>(children.size());
    const int across = std::min(columns > 0 ? columns : std::max(fitting, 1), count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + across - 1) / across;
    const Vec2 block(static_cast<float>(across) * (cellSize.x + spacing.x) - spacing.x,
                     static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y);
    const Vec2 start = area.Min() + (area.Size() - block) * AlignmentShare();
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        const Vec2 cell(static_cast<float>(i % across), static_cast<float>(row));
        Put(*children[static_cast<size_t>(i)].rect, start + cell * (cellSize + spacing), cellSize);
    }
}

CONTENT_TYPE(GridLayoutGroup);

}  // namespace engine
