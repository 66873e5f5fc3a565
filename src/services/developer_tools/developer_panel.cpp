/*
 * Connects the access gate's two events to the tools: a grant calls ShowTools and an exit calls
 * HideTools. TogglePanel touches the gate alone, so the tools follow later, through the grant
 * event.
 */
#include "services/developer_tools/developer_panel.h"

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(DeveloperPanel);

void DeveloperPanel::Fields(engine::FieldList& fields) {
    fields.Required("accessPanel", accessPanel);
    fields.Optional("developerTools", developerTools);
}

void DeveloperPanel::OnStart() {
    accessPanel->OnAccessGranted.Subscribe(this, &DeveloperPanel::ShowTools);
    accessPanel->OnExit.Subscribe(this, &DeveloperPanel::HideTools);
}

void DeveloperPanel::OnDestroy() {
    // With the gate already destroyed, there is nothing left to unsubscribe from.
    if (!accessPanel) return;
    accessPanel->OnAccessGranted.Unsubscribe(GetLifetime());
    accessPanel->OnExit.Unsubscribe(GetLifetime());
}

void DeveloperPanel::TogglePanel() {
    accessPanel->Show();
}

void DeveloperPanel::ShowTools() {
    for (const engine::Ref<BaseDeveloperTool>& tool : developerTools) {
        // An empty entry is skipped, so one unset tool does not stop the rest.
        if (tool) tool->Show();
    }
}

void DeveloperPanel::HideTools() {
    for (const engine::Ref<BaseDeveloperTool>& tool : developerTools) {
        if (tool) tool->Hide();
    }
}

}  // namespace Varnel::DeveloperUtilities
