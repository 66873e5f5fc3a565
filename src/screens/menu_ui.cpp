#include "screens/menu_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void MenuUI::Fields(engine::FieldList& fields) {
    // "winUI", "loseUI", "levelUI", "coinsUI", "currencyControllerUI", "weaponUpgradeControllerUI": these screens
    // are not in the game yet.
    fields.Required("metaUI", metaUI);
    fields.Required("battleUI", battleUI);
    // A hub that no battle uses may go without the cards.
    fields.Optional("buffCardUI", buffCardUI);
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

bool MenuUI::HoldsBattle(const Varnel::UI::BaseUIBehaviour& besides) const {
    for (const engine::Ref<Varnel::UI::BaseEndScreenUI>& screen :
         GetObject().GetComponentsInChildren<Varnel::UI::BaseEndScreenUI>()) {
        if (screen.Get() != &besides && screen->IsOpen()) return true;
    }
    return false;
}

CONTENT_TYPE(MenuUI);
