/*
 * Shows the coin balance held by the shared resources controller and passes changes of it back
 * there. A change goes out through `SetCoins`, and the text is redrawn by the `OnResourcesChanged`
 * subscription, which lasts only while the component is enabled.
 */
#include "screens/shop/currency_controller_ui.h"

#include <string>

#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/container.h"

CONTENT_TYPE(CurrencyControllerUI);

void CurrencyControllerUI::Fields(engine::FieldList& fields) {
    fields.Required("mainCurrencyText", mainCurrencyText);
}

void CurrencyControllerUI::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
    resourcesController = container.Resolve<GameResourcesController>();
}

void CurrencyControllerUI::OnEnable() {
    saveLoadSystem->Initialize();
    // Drawn once by hand, because changes made while the component was disabled raised no redraw
    // here.
    UpdateText();
    resourcesController->OnResourcesChanged.Subscribe(this, &CurrencyControllerUI::UpdateText);
}

void CurrencyControllerUI::OnDisable() {
    // At the end of a launch the controller may have gone first.
    if (resourcesController) resourcesController->OnResourcesChanged.Unsubscribe(this);
}

int CurrencyControllerUI::MainCurrency() const {
    return resourcesController->Coins();
}

bool CurrencyControllerUI::TryRemoveMainCurrency(int amount) {
    // A negative amount is refused because subtracting it would add coins. With a balance of 50,
    // taking 50 succeeds and leaves 0, while 51 is refused.
    if (amount < 0 || MainCurrency() < amount) return false;
    // The controller saves and tells every display, this one included.
    resourcesController->SetCoins(MainCurrency() - amount);
    return true;
}

void CurrencyControllerUI::AddMainCurrency(int amount) {
    resourcesController->SetCoins(engine::SaturatingAdd(MainCurrency(), amount));
}

void CurrencyControllerUI::UpdateText() {
    mainCurrencyText->SetText(std::to_string(MainCurrency()));
}
