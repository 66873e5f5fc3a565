#pragma once

#include "services/developer_tools/qa_hide_content_base.h"

namespace Varnel::DeveloperUtilities {

/// Hides by deactivating the object named as its content, which may be its own.
class QAHideObjectContent final : public QAHideContentBase {
public:
    void Fields(engine::FieldList& fields) override;
    void ToggleContent() override;

private:
    void OnCreate() override;

    engine::Ref<engine::Transform> content;
};

}  // namespace Varnel::DeveloperUtilities
