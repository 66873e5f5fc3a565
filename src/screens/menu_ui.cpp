#include "screens/menu_ui.h"

#include "engine/content/fields.h"

void MenuUI::Fields(engine::FieldList& fields) {
    // "winUI", "loseUI", "levelUI", "coinsUI", "currencyControllerUI", "buffCardUI", "weaponUpgradeControllerUI":
    // these screens are not in the game yet.
    fields.Required("metaUI", metaUI);
    fields.Required("battleUI", battleUI);
    fields.Required("settingsUI", settingsUI);
}

void MenuUI::Initialize() {
    settingsUI->Init();
}

void MenuUI::ShowWinUI() {
    // Calls `Show` of the win screen, once that screen is held here.
}

void MenuUI::ShowLoseUI() {
    // Calls `Show` of the lose screen, once that screen is held here.
}

CONTENT_TYPE(MenuUI);
