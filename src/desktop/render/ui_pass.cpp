#include "desktop/render/ui_pass.h"

namespace desktop {

// The user interface draws itself here once its drawing code is joined to the renderer.
void DrawUserInterface(int /*width*/, int /*height*/) {}

}  // namespace desktop
