/*
 * Applies CONTENT_TYPE to the end screens' base, which adds no behaviour.
 */
#include "screens/kit/base_end_screen_ui.h"

#include "engine/content/content_types.h"

namespace Varnel::UI {

CONTENT_TYPE(BaseEndScreenUI);

}  // namespace Varnel::UI
