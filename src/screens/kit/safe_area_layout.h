#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Varnel::Helpers {

/// Anchors its layout rectangle to the safe area when its object is created, and keeps those anchors: a rotation
/// afterwards moves nothing. With zero offsets the rectangle fills exactly the safe zone.
class SafeAreaLayout final : public engine::Component {
private:
    void OnCreate() override;

    engine::Ref<engine::RectTransform> safeContent;  ///< Its own object's.
};

}  // namespace Varnel::Helpers
