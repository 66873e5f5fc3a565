/*
 * Flips the enabled flag of the canvas found at creation, so hiding leaves the object and its
 * other components as they are.
 */
#include "services/developer_tools/qa_hide_canvas_content.h"

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(QAHideCanvasContent);

void QAHideCanvasContent::OnCreate() {
    canvas = RequireComponent<engine::Canvas>();
}

void QAHideCanvasContent::ToggleContent() {
    canvas->SetEnabled(!canvas->IsEnabled());
}

}  // namespace Varnel::DeveloperUtilities
