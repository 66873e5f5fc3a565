/*
 * Runs one reload gauge: a reset empties it, an accepted reload restarts its timer, and physics
 * steps advance the fill until the time exceeds the duration. The returned bool tells the caller
 * whether to try another slot.
 */
#include "battle/hud/weapon_reaload_panel_ui.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/ui/sprite.h"
#include "screens/shop/weapon_info_config.h"

void WeaponRealoadPanelUI::Fields(engine::FieldList& fields) {
    fields.Required("reloadDurationUI", reloadDurationUI);
    fields.Required("weaponImage", weaponImage);
    fields.Optional("weaponType", weaponType);
    fields.Optional("weaponInfoConfig", weaponInfoConfig);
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
        weaponImage->SetSprite(weaponInfoConfig ? weaponInfoConfig->GetWeaponSprite(weapon) : nullptr);
    }
    // Checked after the claim above, so a slot claimed just now passes too. A refusal leaves a
    // running gauge untouched.
    if (weaponType != weapon) return false;
    reloadTime = 0;
    isReloading = true;
    reloadDuration = duration;
    return true;
}

void WeaponRealoadPanelUI::OnPhysicsStep() {
    if (!isReloading) return;
    reloadTime += engine::Clock::Delta();
    // Half a second into a 2-second reload fills 0.25.
    reloadDurationUI->SetFillAmount(reloadTime / reloadDuration);
    if (reloadTime > reloadDuration) isReloading = false;
}

CONTENT_TYPE(WeaponRealoadPanelUI);
