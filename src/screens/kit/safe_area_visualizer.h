#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Varnel::Helpers {

/// Shows the three zones of the screen, above, inside and below the safe area, for checking a layout. It follows
/// changes of the screen every frame.
class SafeAreaVisualizer final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::RectTransform> safeAreaPanel;
    engine::Ref<engine::RectTransform> topPanel;
    engine::Ref<engine::RectTransform> bottomPanel;  ///< Covers the banner's strip too.
};

}  // namespace Varnel::Helpers
