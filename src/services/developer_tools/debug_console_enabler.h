#pragma once

#include "services/developer_tools/base_developer_tool.h"

namespace Varnel::DeveloperUtilities {

class DebugConsole;

/// A developer tool whose toggle opens the on-device debug console, every time it is pressed.
class DebugConsoleEnabler final : public BaseDeveloperTool {
public:
    void Fields(engine::FieldList& fields) override;

    /// Flips `IsOpened`, which changes nothing else, and shows the console.
    void TogglePanel() override;

private:
    void InitInternal() override {}

    engine::Ref<DebugConsole> console;
};

}  // namespace Varnel::DeveloperUtilities
