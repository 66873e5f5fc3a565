/*
 * Shows and hides the HUD by switching its content object, not this component's own, and hands out
 * its parts to callers.
 */
#include "battle/hud/battle_ui.h"

#include "engine/content/fields.h"
#include "helpers/extensions/extensions.h"

void BattleUI::Fields(engine::FieldList& fields) {
    fields.Required("headerUI", headerUI);
    fields.Required("wallHealthUI", wallHealthUI);
    fields.Required("content", content);
}

void BattleUI::Show() {
    Extensions::SetActive(*content);
}

void BattleUI::Hide() {
    Extensions::SetInactive(*content);
}

CONTENT_TYPE(BattleUI);
