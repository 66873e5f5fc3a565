#pragma once

#include "app/scenes/faders/fader_square_grid_animation.h"

namespace Varnel::SceneFader {

/// A grid of squares that fades in and out in random order.
class FaderRandomSquareAnimation final : public FaderSquareGridAnimation {
private:
    /// Shuffled anew each time.
    void OrderParts() override;
};

}  // namespace Varnel::SceneFader
