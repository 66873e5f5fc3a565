/*
 * Reads the size override and the opt-out flag that layout groups consult.
 */
#include "engine/ui/layout_element.h"

#include "engine/content/fields.h"

namespace engine {

void LayoutElement::Fields(FieldList& fields) {
    fields.Optional("preferredSize", preferredSize);
    fields.Optional("ignoreLayout", ignoreLayout);
}

CONTENT_TYPE(LayoutElement);

}  // namespace engine
