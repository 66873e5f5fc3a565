#pragma once

#include "engine/ui/linear_layout_group.h"

namespace engine {

/// Children in a row, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine
