#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Overrides the size that a layout group gives its object, or keeps the group from placing it at all.
class LayoutElement final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Canvas units; a negative value leaves that axis to the object's graphic.
    Vec2 PreferredSize() const { return preferredSize; }
    bool IgnoresLayout() const { return ignoreLayout; }

private:
    Vec2 preferredSize{-1};
    bool ignoreLayout = false;
};

}  // namespace engine
