#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Clips what lies beneath it to its rectangle, for drawing and for touches alike.
class RectMask final : public Component {};

}  // namespace engine
