#pragma once

#include "engine/core/application.h"
#include "engine/core/math.h"

namespace Varnel::Helpers {

/// Turns the device's safe rectangle into normalised anchors for the UI, with a strip kept free at the bottom for the
/// banner advertisement whether or not one is shown. The anchors are computed before the first scene loads.
class SafeArea {
public:
    /// Computes the anchors again when the screen's safe rectangle, size or orientation has changed.
    static void Refresh();
    static void CalculateSafeArea(engine::Rect safeArea);
    /// Pixels kept for the banner: a step function of the screen's height, in units of its density.
    static int CalculateBannerHeight();

    /// Lower-left corner of the safe layout, 0..1 from the bottom-left of the screen.
    static engine::Vec2 AnchorMin() { return GetState().anchorMin; }
    static engine::Vec2 AnchorMax() { return GetState().anchorMax; }

private:
    struct State {
        engine::Rect LastSafeArea{};
        engine::Vec2i LastScreenSize{0, 0};
        engine::Orientation LastOrientation = engine::Orientation::Portrait;
        engine::Vec2 anchorMin{0};
        engine::Vec2 anchorMax{0};
    };

    static State& GetState();
};

}  // namespace Varnel::Helpers
