#pragma once

#include "screens/kit/animated_panels_screen_ui.h"

namespace Varnel::UI {

/// The common base of the screens that end a phase of play: a panel screen, whose object carries a canvas group.
class BaseEndScreenUI : public AnimatedPanelsScreenUI {};

}  // namespace Varnel::UI
