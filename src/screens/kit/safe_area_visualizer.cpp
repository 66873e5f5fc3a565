/*
 * Refreshes the safe area's anchors each frame, then stretches three panels by them.
 */
#include "screens/kit/safe_area_visualizer.h"

#include "engine/content/fields.h"
#include "screens/kit/safe_area.h"

namespace Varnel::Helpers {

void SafeAreaVisualizer::Fields(engine::FieldList& fields) {
    fields.Required("safeAreaPanel", safeAreaPanel);
    fields.Required("topPanel", topPanel);
    fields.Required("bottomPanel", bottomPanel);
}

void SafeAreaVisualizer::OnUpdate() {
    SafeArea::Refresh();
    const engine::Vec2 min = SafeArea::AnchorMin();
    const engine::Vec2 max = SafeArea::AnchorMax();
    // With min.y 0.1 and max.y 0.95, the top panel takes the upper 5% and the bottom panel the
    // lower 10%, both at full width.
    topPanel->SetAnchors({0, max.y}, {1, 1});
    safeAreaPanel->SetAnchors(min, max);
    bottomPanel->SetAnchors({0, 0}, {1, min.y});
}

CONTENT_TYPE(SafeAreaVisualizer);

}  // namespace Varnel::Helpers
