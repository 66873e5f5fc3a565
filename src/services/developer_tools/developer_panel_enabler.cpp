/*
 * Turns a long press into a call to the developer panel: a press starts a timed routine, a release
 * stops it, and a routine that gets through its whole wait calls TogglePanel.
 */
#include "services/developer_tools/developer_panel_enabler.h"

#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "screens/settings/base_settings_ui.h"
#include "services/developer_tools/developer_panel.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(DeveloperPanelEnabler);

void DeveloperPanelEnabler::Fields(engine::FieldList& fields) {
    fields.Required("_settingsUI", _settingsUI);
}

void DeveloperPanelEnabler::Inject(engine::Container& container) {
    // The panel is optional: without a binding the reference stays null, and OnPointerDown returns
    // before it starts a hold.
    if (container.IsBound<DeveloperPanel>()) _developerPanel = container.Resolve<DeveloperPanel>();
}

void DeveloperPanelEnabler::OnPointerDown(const engine::PointerEvent&) {
    if (!_developerPanel || !_settingsUI || !_settingsUI->IsOpened()) return;
    _waitAndShowCoroutine.Stop();
    _waitAndShowCoroutine = StartRoutine(WaitAndShowDeveloperPanel());
}

void DeveloperPanelEnabler::OnPointerUp(const engine::PointerEvent&) {
    _waitAndShowCoroutine.Stop();
}

engine::Routine DeveloperPanelEnabler::WaitAndShowDeveloperPanel() {
    co_await engine::Seconds(_timeToOpen);
    // Tested again, because the panel may have been destroyed during the wait.
    if (_developerPanel) _developerPanel->TogglePanel();
}

}  // namespace Varnel::DeveloperUtilities
