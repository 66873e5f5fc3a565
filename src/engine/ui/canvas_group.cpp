/*
 * Reads the group's alpha and input switches from content; a field left out is no error.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace engine {

void CanvasGroup::Fields(FieldList& fields) {
    fields.Optional("alpha", alpha, Between(0, 1));
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

CONTENT_TYPE(CanvasGroup);

}  // namespace engine
