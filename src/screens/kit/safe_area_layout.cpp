/*
 * Copies the anchors that `SafeArea` holds at creation without refreshing them, so they must have
 * been computed by then.
 */
#include "screens/kit/safe_area_layout.h"

#include "engine/content/content_types.h"
#include "screens/kit/safe_area.h"

namespace Varnel::Helpers {

void SafeAreaLayout::OnCreate() {
    safeContent = RequireComponent<engine::RectTransform>();
    safeContent->SetAnchorMin(SafeArea::AnchorMin());
    safeContent->SetAnchorMax(SafeArea::AnchorMax());
}

CONTENT_TYPE(SafeAreaLayout);

}  // namespace Varnel::Helpers
