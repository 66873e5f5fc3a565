#pragma once

#include "engine/ui/canvas.h"
#include "services/developer_tools/qa_hide_content_base.h"

namespace Varnel::DeveloperUtilities {

/// Hides by disabling the canvas of its object.
class QAHideCanvasContent final : public QAHideContentBase {
public:
    void ToggleContent() override;

private:
    void OnCreate() override;

    engine::Ref<engine::Canvas> canvas;
};

}  // namespace Varnel::DeveloperUtilities
