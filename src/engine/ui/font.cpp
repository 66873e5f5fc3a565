/*
 * Reads a font's family name and bold flag from content, both optional.
 */
#include "engine/ui/font.h"

#include "engine/content/fields.h"

namespace engine {

void Font::Fields(FieldList& fields) {
    fields.Optional("family", family);
    fields.Optional("bold", bold);
}

CONTENT_TYPE(Font);

}  // namespace engine
