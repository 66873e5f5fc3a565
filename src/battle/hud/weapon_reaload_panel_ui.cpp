#include "battle/hud/weapon_reaload_panel_ui.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"

void WeaponRealoadPanelUI::Fields(engine::FieldList& fields) {
    fields.Required("reloadDurationUI", reloadDurationUI);
    fields.Required("weaponImage", weaponImage);
    fields.Optional("weaponType", weaponType);
    // "weaponInfoConfig", the weapons' names and icons, comes with the upgrade shop.
}

void WeaponRealoadPanelUI::SetDefaultParams() {
    isReloading = false;
    reloadDuration = 0;
    weaponImage->SetSprite({});
    weaponImage->SetColor({0, 0, 0, 0});
    reloadDurationUI->SetFillAmount(0);
    weaponType = Weapon::None;
}

bool WeaponRealoadPanelUI::StartReloadDuration(float duration, Weapon weapon) {
    if (weaponType == Weapon::None) {
        weaponType = weapon;
        weaponImage->SetColor(engine::Color::White());
        // The icon is the upgrade shop's weapon sprite for `weapon`, once that list is in the game; until then the
        // slot shows none.
        weaponImage->SetSprite({});
    }
    if (weaponType != weapon) return false;
    reloadTime = 0;
    isReloading = true;
    reloadDuration = duration;
    return true;
}

void WeaponRealoadPanelUI::OnPhysicsStep() {
    if (!isReloading) return;
    reloadTime += engine::Clock::Delta();
    reloadDurationUI->SetFillAmount(reloadTime / reloadDuration);
    if (reloadTime > reloadDuration) isReloading = false;
}

CONTENT_TYPE(WeaponRealoadPanelUI);
