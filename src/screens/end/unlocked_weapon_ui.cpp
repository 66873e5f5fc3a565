/*
 * Hides the weapon card at start and shows it again once a requested weapon is found in the
 * config's list.
 */
#include "screens/end/unlocked_weapon_ui.h"

#include "engine/content/fields.h"
#include "screens/shop/weapon_info_config.h"

void UnlockedWeaponUI::Fields(engine::FieldList& fields) {
    fields.Required("card", card);
    fields.Required("weaponImage", weaponImage);
    fields.Required("weaponInfoConfig", weaponInfoConfig);
}

void UnlockedWeaponUI::OnStart() {
    // Hides a card that content left active, and equally one that was shown before this start ran.
    HideUnlockWeapon();
}

void UnlockedWeaponUI::ShowUnlockWeapon(Weapon weaponType) {
    for (const WeaponInfoConfig::WeaponInfo& info : weaponInfoConfig->WeaponInfos) {
        if (info.WeaponType != weaponType) continue;
        weaponImage->SetSprite(info.WeaponSprite);
        card->GetObject().SetActive(true);
        return;
    }
}

void UnlockedWeaponUI::HideUnlockWeapon() {
    card->GetObject().SetActive(false);
}

CONTENT_TYPE(UnlockedWeaponUI);
