/*
 * Flips a graphic between invisible and the alpha recorded in OnCreate, which has to run before
 * the first toggle.
 */
#include "services/developer_tools/qa_hide_graphic_element_content.h"

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(QAHideGraphicElementContent);

void QAHideGraphicElementContent::OnCreate() {
    maskableGraphic = RequireComponent<engine::Graphic>();
    defaultAlpha = maskableGraphic->GetColor().a;
}

void QAHideGraphicElementContent::ToggleContent() {
    // With a recorded alpha of 0.6, successive calls give 0, 0.6, 0; a partly faded graphic counts
    // as shown.
    maskableGraphic->SetAlpha(maskableGraphic->GetColor().a > 0 ? 0 : defaultAlpha);
}

}  // namespace Varnel::DeveloperUtilities
