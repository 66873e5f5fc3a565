/*
 * Enters the component in the console's static list at start and takes it out at destruction,
 * building both references from the same lifetime because the console matches entries by it.
 */
#include "services/developer_tools/qa_hide_content_base.h"

#include "services/developer_tools/qa_console.h"

namespace Varnel::DeveloperUtilities {

void QAHideContentBase::OnStart() {
    QAConsole::RegisterContent(engine::Ref<IQAHideableContent>(this, GetLifetime()));
}

void QAHideContentBase::OnDestroy() {
    QAConsole::UnregisterContent(engine::Ref<IQAHideableContent>(this, GetLifetime()));
}

}  // namespace Varnel::DeveloperUtilities
