#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/developer_tools/access_panel.h"
#include "services/developer_tools/base_developer_tool.h"

namespace Varnel::DeveloperUtilities {

/// Holds the access gate and the tools behind it, and shows or hides every tool at once.
class DeveloperPanel final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the gate; it never hides it.
    void TogglePanel();
    void ShowTools();
    void HideTools();

    engine::Ref<AccessPanel> Access() const { return accessPanel; }

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<AccessPanel> accessPanel;
    std::vector<engine::Ref<BaseDeveloperTool>> developerTools;
};

}  // namespace Varnel::DeveloperUtilities
