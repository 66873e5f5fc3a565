#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Children in a row or a column, with spacing between them.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}
    void Arrange(std::vector<Child>& children, Rect area) override;

private:
    int axis;  ///< 0 lays the children out left to right, 1 top to bottom.
    float spacing = 0;
    bool controlChildWidth = false;  ///< Gives each child its preferred width instead of leaving it as it is.
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;  ///< Shares out the free width among the children whose width it controls.
    bool childForceExpandHeight = false;
};

}  // namespace engine
