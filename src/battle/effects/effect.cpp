/*
 * Reads an effect's timing, stack limit and modifiers from content; only the stack limit is held
 * to a range.
 */
#include "battle/effects/effect.h"

#include "battle/stats/stat_modifier.h"
#include "engine/content/fields.h"

CONTENT_TYPE(Effect);

void Effect::Fields(engine::FieldList& fields) {
    fields.Optional("durationInSeconds", durationInSeconds);
    fields.Optional("tickSpeed", tickSpeed);
    fields.Optional("maxStacks", maxStacks, engine::Between(1, 200));
    fields.Optional("isPermanent", isPermanent);
    fields.Optional("statModifiers", statModifiers);
}
