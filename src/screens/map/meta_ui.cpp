/*
 * Passes the battle button's click on as an event and switches the map content on and off. The
 * weapon list is a separate controller that may be absent, so each use of it is guarded. Its cards
 * are redrawn at start, when the map shows and before the list opens.
 */
#include "screens/map/meta_ui.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "helpers/extensions/extensions.h"
#include "screens/shop/weapon_upgrade_controller_ui.h"

void MetaUI::Fields(engine::FieldList& fields) {
    fields.Required("battleButton", battleButton);
    fields.Required("levelControllerUI", levelControllerUI);
    fields.Optional("weaponUpgradeControllerUI", weaponUpgradeControllerUI);
    fields.Required("missionText", missionText);
    fields.Required("content", content);
    fields.Required("missionButton", missionButton);
    fields.Required("upgradeButton", upgradeButton);
    fields.Optional("weaponUpgradeGroup", weaponUpgradeGroup);
}

void MetaUI::OnStart() {
    battleButton->OnClick.Subscribe(this, &MetaUI::BattlePress);
    missionButton->OnClick.Subscribe(this, &MetaUI::ShowMissions);
    upgradeButton->OnClick.Subscribe(this, &MetaUI::ShowUpgrades);
    UpdateWeaponPanels();
}

void MetaUI::BattlePress() {
    OnBattlePress.Raise();
}

void MetaUI::Show() {
    Extensions::SetActive(*content);
    UpdateWeaponPanels();
}

void MetaUI::Hide() {
    Extensions::SetInactive(*content);
}

void MetaUI::ShowMissions() {
    if (weaponUpgradeControllerUI && weaponUpgradeControllerUI->IsOpen()) weaponUpgradeControllerUI->Hide();
}

void MetaUI::ShowUpgrades() {
    // Without the group set, the open test is skipped and each press shows the list again.
    if (!weaponUpgradeControllerUI || (weaponUpgradeGroup && weaponUpgradeGroup->GetObject().IsActiveSelf())) return;
    // Redrawn first, so that the list does not open with old cards.
    UpdateWeaponPanels();
    weaponUpgradeControllerUI->Show();
}

void MetaUI::UpdateWeaponPanels() {
    if (weaponUpgradeControllerUI) weaponUpgradeControllerUI->UpdateAllWeaponPanels();
}

void MetaUI::SetMissionText(int level) {
    // Printed as given: the planet adds 1 to its 0-based index before calling.
    missionText->SetText(engine::Format("Mission {0}", level));
}

CONTENT_TYPE(MetaUI);
