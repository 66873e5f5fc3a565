/*
 * Feeds the card screen from a button: creation marks the listed weapons as unlocked in the game
 * record, and each press adds the experience still missing for the next level. The record has to
 * exist before the unlocks are written to it.
 */
#include "battle/buffs/buff_gallery.h"

#include "app/saves/i_save_load_system.h"
#include "battle/xp/xp_controller.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"

CONTENT_TYPE(BuffGallery);

void BuffGallery::Fields(engine::FieldList& fields) {
    fields.Required("xpController", xpController);
    fields.Required("levelUpButton", levelUpButton);
    fields.Optional("unlockedWeapons", unlockedWeapons);
}

void BuffGallery::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void BuffGallery::OnCreate() {
    // A gallery opens without the boot, which would have read the save; the unlock list reads it when it starts.
    if (!saveLoadSystem->Data()) saveLoadSystem->Initialize();
    for (const Weapon weapon : unlockedWeapons) saveLoadSystem->Data()->Progress.UpdateWeaponUnlock(weapon, true);
}

void BuffGallery::OnEnable() {
    levelUpButton->OnClick.Subscribe(this, &BuffGallery::LevelUp);
}

void BuffGallery::OnDisable() {
    levelUpButton->OnClick.Unsubscribe(this);
}

void BuffGallery::LevelUp() {
    // With 100 needed and 30 held this adds 70; the cast drops any fraction.
    xpController->AddXp(static_cast<int>(xpController->XpForNextLevel() - xpController->Xp()));
}
