#pragma once

#include "engine/ui/graphic.h"
#include "services/developer_tools/qa_hide_content_base.h"

namespace Varnel::DeveloperUtilities {

/// Hides by taking the alpha of its object's graphic to 0, and shows by giving back the alpha it was created with.
class QAHideGraphicElementContent final : public QAHideContentBase {
public:
    void ToggleContent() override;

private:
    void OnCreate() override;

    engine::Ref<engine::Graphic> maskableGraphic;
    float defaultAlpha = 1;  ///< 0..1.
};

}  // namespace Varnel::DeveloperUtilities
