/*
 * Registers the stat change as a content type and reads its fields, all optional.
 */
#include "battle/stats/stat_modifier.h"

#include "engine/content/content_types.h"

CONTENT_TYPE(StatModifier);

void StatModifier::Fields(engine::FieldList& fields) {
    fields.Optional("affectedUnits", affectedUnits);
    fields.Optional("stat", stat);
    fields.Optional("isMultiplier", isMultiplier);
}
