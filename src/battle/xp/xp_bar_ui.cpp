/*
 * Binds the bar's image and caption, both required, from content.
 */
#include "battle/xp/xp_bar_ui.h"

#include "engine/content/fields.h"

void XpBarUI::Fields(engine::FieldList& fields) {
    fields.Required("xpBar", xpBar);
    fields.Required("levelText", levelText);
}

CONTENT_TYPE(XpBarUI);
