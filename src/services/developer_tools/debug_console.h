#pragma once

#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/developer_tools/scroll_view.h"

namespace Varnel::DeveloperUtilities {

/// The on-device debug console: a scrollable page of the engine's latest log entries, over everything else. It
/// collects entries from its creation on, whether its page is shown or not.
class DebugConsole final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the page at its newest entry.
    void Show();
    void Hide();
    bool IsShown() const { return panel->GetObject().IsActiveSelf(); }

    const std::deque<std::string>& Lines() const { return lines; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Add(const engine::LogEntry& entry);
    void Refresh();

    engine::Ref<engine::Transform> panel;
    engine::Ref<ScrollView> scrollView;
    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Button> closeButton;
    float lineHeight = 40;  ///< Canvas units a line of the text takes.
    int capacity = 300;     ///< Entries kept; the oldest go first.
    std::deque<std::string> lines;
};

}  // namespace Varnel::DeveloperUtilities
