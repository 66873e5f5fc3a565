/*
 * Turns a tool's toggle into a button that opens the debug console.
 */
#include "services/developer_tools/debug_console_enabler.h"

#include "engine/content/fields.h"
#include "services/developer_tools/debug_console.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(DebugConsoleEnabler);

void DebugConsoleEnabler::Fields(engine::FieldList& fields) {
    BaseDeveloperTool::Fields(fields);
    fields.Required("console", console);
}

void DebugConsoleEnabler::TogglePanel() {
    isOpened = !isOpened;
    // The flag is not consulted, since the console is closed by its own button, which does not
    // reset it.
    console->Show();
}

}  // namespace Varnel::DeveloperUtilities
