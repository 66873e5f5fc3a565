#pragma once

#include "app/scenes/faders/fader_square_grid_animation.h"

namespace Varnel::SceneFader {

/// A grid of squares that fades in and out spreading from a random point of the screen.
class FaderWaveSquareAnimation final : public FaderSquareGridAnimation {
private:
    /// By distance from a point drawn anew each time; equal distances keep their order.
    void OrderParts() override;
};

}  // namespace Varnel::SceneFader
