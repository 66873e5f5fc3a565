/*
 * Keeps the weapon cards in step with the save. Enabling the screen initialises the save system
 * again and then redraws the cards, and a level bought on one card redraws the whole list through
 * the same method. Listeners outside hear of either through one event, raised after the last card
 * is done.
 */
#include "screens/shop/weapon_upgrade_controller_ui.h"

#include "app/saves/i_save_load_system.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "screens/shop/weapon_panel_ui.h"

CONTENT_TYPE(WeaponUpgradeControllerUI);

void WeaponUpgradeControllerUI::Fields(engine::FieldList& fields) {
    BaseEndScreenUI::Fields(fields);
    fields.Optional("weaponPanelUis", weaponPanelUis);
    fields.Optional("closeButton", closeButton);
}

void WeaponUpgradeControllerUI::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void WeaponUpgradeControllerUI::OnCreate() {
    for (const engine::Ref<WeaponPanelUI>& card : weaponPanelUis) {
        // A purchase spends coins that the other cards' badges depend on, so one upgrade redraws
        // them all.
        card->OnWeaponUpgrade.Subscribe(this, &WeaponUpgradeControllerUI::UpdateAllWeaponPanels);
    }
}

void WeaponUpgradeControllerUI::OnEnable() {
    // Comes before the redraw because the cards read their saved records there.
    saveLoadSystem->Initialize();
    UpdateAllWeaponPanels();
}

void WeaponUpgradeControllerUI::Init() {
    BaseEndScreenUI::Init();
    if (closeButton) closeButton->OnClick.Subscribe(this, &WeaponUpgradeControllerUI::Hide);
}

void WeaponUpgradeControllerUI::UpdateAllWeaponPanels() {
    for (const engine::Ref<WeaponPanelUI>& card : weaponPanelUis) card->UpdateWeaponPanel();
    OnWeaponPanelsUpdate.Raise();
}
