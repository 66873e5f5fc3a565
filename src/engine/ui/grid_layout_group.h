#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Children in cells of one size, row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;

protected:
    void Arrange(std::vector<Child>& children, Rect area) override;

private:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 fits as many as the width allows.
};

}  // namespace engine
