#include "engine/ui/button.h"

#include "engine/content/content_types.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick.Raise();
}

CONTENT_TYPE(Button);

}  // namespace engine
