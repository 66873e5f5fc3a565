#pragma once

#include "engine/scene/component.h"

namespace Varnel::DeveloperUtilities {

/// A marker for objects that carry cheats; it does nothing by itself.
class GameCheats final : public engine::Component {};

}  // namespace Varnel::DeveloperUtilities
