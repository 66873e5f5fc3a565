/*
 * Binds the three widgets that callers fetch and write; no health value is kept here.
 */
#include "battle/hud/wall_health_ui.h"

#include "engine/content/fields.h"

void WallHealthUI::Fields(engine::FieldList& fields) {
    fields.Required("wallHealth", wallHealth);
    fields.Required("wallHealthText", wallHealthText);
    fields.Required("damageNumberUI", damageNumberUI);
}

CONTENT_TYPE(WallHealthUI);
