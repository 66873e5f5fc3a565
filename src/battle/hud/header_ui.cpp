/*
 * Writes the level and wave captions, counting from 1 for the player, so index 0 reads "Level 1".
 * The gauges and the experience bar are only passed on to callers.
 */
#include "battle/hud/header_ui.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"

void HeaderUI::Fields(engine::FieldList& fields) {
    fields.Required("levelText", levelText);
    fields.Required("waveText", waveText);
    fields.Required("weaponReloadUI", weaponReloadUI);
    fields.Required("xpController", xpController);
}

void HeaderUI::SetLevel(int level) {
    levelText->SetText(engine::Format("Level {0}", level + 1));
}

void HeaderUI::SetWave(int wave) {
    waveText->SetText(engine::Format("Wave {0}", wave + 1));
}

CONTENT_TYPE(HeaderUI);
