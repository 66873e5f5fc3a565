/*
 * Gives each tool its overlay and its toggle. The canvas and the open state are independent:
 * hiding the overlay does not close the panel, which is as it was when the overlay is shown again.
 */
#include "services/developer_tools/base_developer_tool.h"

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

void BaseDeveloperTool::Fields(engine::FieldList& fields) {
    fields.Optional("content", content);
    fields.Required("canvas", canvas);
    fields.Required("toggleConsole", toggleConsole);
}

void BaseDeveloperTool::Show() {
    canvas->SetEnabled(true);
}

void BaseDeveloperTool::Hide() {
    canvas->SetEnabled(false);
}

void BaseDeveloperTool::TogglePanel() {
    isOpened = !isOpened;
    if (content) content->GetObject().SetActive(isOpened);
}

void BaseDeveloperTool::OnStart() {
    // The call is virtual, so a derived tool's own TogglePanel answers the button.
    toggleConsole->OnClick.Subscribe(this, [this] { TogglePanel(); });
    InitInternal();
}

}  // namespace Varnel::DeveloperUtilities
