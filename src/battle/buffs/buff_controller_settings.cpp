/*
 * Reads the two card lists from content; both are optional, so an asset may leave either out.
 */
#include "battle/buffs/buff_controller_settings.h"

#include "battle/buffs/buff_card.h"
#include "engine/content/fields.h"

CONTENT_TYPE(BuffControllerSettings);

void BuffControllerSettings::Fields(engine::FieldList& fields) {
    fields.Optional("OneTimeBuffCards", OneTimeBuffCards);
    fields.Optional("repeatableBuffCards", repeatableBuffCards);
}
