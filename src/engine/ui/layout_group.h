#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace engine {

/// Space kept free inside a layout group's rectangle, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    void Fields(FieldList& fields);
};

/// Places the active children of its object that have a layout rectangle, in their order, within its own rectangle
/// less the padding. It anchors each child at the upper-left corner and sets its position and size.
class LayoutGroup : public Component, public LayoutDriver {
public:
    void Fields(FieldList& fields) override;
    void DriveLayout(RectTransform& rect, const UiNodeState& state) override;

    /// A child's size as it stands, before a group sets it.
    static Vec2 CurrentSize(const RectTransform& child);

protected:
    struct Child {
        RectTransform* rect;
        Vec2 preferred;  ///< What the child asks for, in canvas units.
    };

    /// Sets each child's size and its upper-left corner, measured from the upper-left corner of the area, y down.
    virtual void Arrange(std::vector<Child>& children, Rect area) = 0;
    static void Put(RectTransform& child, Vec2 corner, Vec2 size);

    Padding padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

    /// Where the free space puts the block, 0..1 from the upper-left corner.
    Vec2 AlignmentShare() const;
};

}  // namespace engine
