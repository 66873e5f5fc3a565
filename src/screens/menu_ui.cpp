#include "screens/menu_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void MenuUI::Fields(engine::FieldList& fields) {
    // "levelUI": the level caption is not in the game. The end screens, the caption, the coin counter and the shop may
    // be left out by hubs that serve other screens alone.
    fields.Optional("winUI", winUI);
    fields.Optional("loseUI", loseUI);
    fields.Optional("levelUI", levelUI);
    fields.Optional("coinsUI", coinsUI);
    fields.Required("metaUI", metaUI);
    fields.Required("battleUI", battleUI);
    fields.Optional("currencyControllerUI", currencyControllerUI);
    // A hub that no battle uses may go without the cards.
    fields.Optional("buffCardUI", buffCardUI);
    fields.Optional("weaponUpgradeControllerUI", weaponUpgradeControllerUI);
    fields.Required("settingsUI", settingsUI);
}

void MenuUI::Initialize() {
    settingsUI->Init();
}

void MenuUI::ShowWinUI() {
    if (winUI) winUI->Show();
}

void MenuUI::ShowLoseUI() {
    if (loseUI) loseUI->Show();
}

bool MenuUI::HoldsBattle(const Varnel::UI::BaseUIBehaviour& besides) const {
    for (const engine::Ref<Varnel::UI::BaseEndScreenUI>& screen :
         GetObject().GetComponentsInChildren<Varnel::UI::BaseEndScreenUI>()) {
        if (screen.Get() != &besides && screen->IsOpen()) return true;
    }
    return false;
}

void MenuUI::HideBattleScreens() {
    battleUI->Hide();
    if (winUI) winUI->HideInstant();
    if (loseUI) loseUI->HideInstant();
    if (buffCardUI) buffCardUI->HideInstant();
}

CONTENT_TYPE(MenuUI);
