/*
 * Keeps one set of normalised anchors in launch-wide state and recomputes it only when the screen
 * has changed. `Refresh` detects the change, then hands the rectangle to the calculation.
 */
#include "screens/kit/safe_area.h"

#include "engine/core/launch_state.h"
#include "platform/local/banner_height.h"

namespace Varnel::Helpers {

SafeArea::State& SafeArea::GetState() {
    return engine::LaunchState<State>();
}

void SafeArea::Refresh() {
    const engine::Screen& screen = engine::App().screen;
    State& state = GetState();
    const engine::Rect safeArea = screen.safeArea;
    if (safeArea == state.LastSafeArea && screen.width == state.LastScreenSize.x &&
        screen.height == state.LastScreenSize.y && screen.orientation == state.LastOrientation) {
        return;
    }
    // The rectangle is not stored here because `CalculateSafeArea` records it.
    state.LastScreenSize = {screen.width, screen.height};
    state.LastOrientation = screen.orientation;
    CalculateSafeArea(safeArea);
}

void SafeArea::CalculateSafeArea(engine::Rect safeArea) {
    State& state = GetState();
    state.LastSafeArea = safeArea;
    const engine::Screen& screen = engine::App().screen;
    // Both sizes are divisors below; the earlier anchors stay.
    if (screen.width < 1 || screen.height < 1) return;

    const auto banner = static_cast<float>(CalculateBannerHeight());
    const engine::Vec2 size(screen.width, screen.height);
    // On a 1000 by 2000 screen, a safe rectangle from y 100 with height 1800 and a banner of 100
    // give min.y 0.1 and max.y 0.95.
    const engine::Vec2 min{safeArea.x / size.x, (safeArea.y + banner) / size.y};
    const engine::Vec2 max{(safeArea.x + safeArea.width) / size.x, (safeArea.y + safeArea.height) / size.y};
    if (min.x < 0 || min.y < 0 || max.x < 0 || max.y < 0) return;
    state.anchorMin = min;
    state.anchorMax = max;
}

int SafeArea::CalculateBannerHeight() {
    return platform::BannerHeight(engine::App().screen);
}

}  // namespace Varnel::Helpers
