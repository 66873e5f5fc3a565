#pragma once

#include "engine/ui/linear_layout_group.h"

namespace engine {

/// Children in a column, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
