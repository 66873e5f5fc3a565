#pragma once

#include "engine/scene/component.h"
#include "services/developer_tools/i_qa_hideable_content.h"

namespace Varnel::DeveloperUtilities {

/// Hideable content that signs itself up with the QA console when it first starts, and leaves when destroyed.
class QAHideContentBase : public engine::Component, public IQAHideableContent {
private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Varnel::DeveloperUtilities
