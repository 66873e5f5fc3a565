/*
 * Flips the active flag of one target object, which is settled in OnCreate before any toggle.
 */
#include "services/developer_tools/qa_hide_object_content.h"

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(QAHideObjectContent);

void QAHideObjectContent::Fields(engine::FieldList& fields) {
    fields.Optional("content", content);
}

void QAHideObjectContent::OnCreate() {
    // With no content given, the target is the component's own object.
    if (!content) content = GetTransform();
}

void QAHideObjectContent::ToggleContent() {
    engine::Object& object = content->GetObject();
    object.SetActive(!object.IsActiveSelf());
}

}  // namespace Varnel::DeveloperUtilities
