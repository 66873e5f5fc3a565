/*
 * Keeps one badge in step with a set of weapon cards. It subscribes on creation to the weapon
 * list's update event and asks the cards again at each raise, so the cards must be refreshed
 * before the event is raised.
 */
#include "screens/shop/upgrade_indicator_handler.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "screens/shop/upgrade_badge.h"
#include "screens/shop/weapon_panel_ui.h"
#include "screens/shop/weapon_upgrade_controller_ui.h"

CONTENT_TYPE(UpgradeIndicatorHandler);

void UpgradeIndicatorHandler::Fields(engine::FieldList& fields) {
    fields.Optional("weaponPanelUIs", weaponPanelUIs);
    fields.Required("upgradeIndicator", upgradeIndicator);
    fields.Required("weaponUpgradeControllerUI", weaponUpgradeControllerUI);
}

void UpgradeIndicatorHandler::OnCreate() {
    weaponUpgradeControllerUI->OnWeaponPanelsUpdate.Subscribe(this, &UpgradeIndicatorHandler::UpdateUpgradeIndicator);
}

void UpgradeIndicatorHandler::UpdateUpgradeIndicator() {
    const bool upgradable = std::ranges::any_of(
        weaponPanelUIs, [](const engine::Ref<WeaponPanelUI>& card) { return card->IsCanUpgrade(); });
    if (upgradable) {
        // Growth starts from 0 each time, so an update that finds the badge already showing
        // replays the pop. An empty card list takes the other branch.
        UpgradeBadge::PopIn(upgradeIndicator->GetObject());
    } else {
        UpgradeBadge::PopOut(upgradeIndicator->GetObject());
    }
}
