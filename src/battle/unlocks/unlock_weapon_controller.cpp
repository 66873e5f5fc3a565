/*
 * Keeps a list of weapon cards whose unlock flags mirror the saved progress. On start it announces
 * itself to subscribers and then loads the flags; UnlockWeapon later changes flag and record
 * together.
 */
#include "battle/unlocks/unlock_weapon_controller.h"

#include "app/saves/i_save_load_system.h"
#include "battle/buffs/buff_card.h"
#include "battle/level/ui_provider.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"

CONTENT_TYPE(UnlockWeaponController);

void UnlockWeaponController::LockedWeapon::Fields(engine::FieldList& fields) {
    fields.Optional("isUnlocked", isUnlocked);
    fields.Required("weaponUnlockBuff", weaponUnlockBuff);
}

void UnlockWeaponController::Fields(engine::FieldList& fields) {
    fields.Optional("unlockWeaponBuffs", unlockWeaponBuffs);
}

void UnlockWeaponController::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void UnlockWeaponController::OnStart() {
    if (UIProvider::OnUnlockWeaponControllerInitialize().HasSubscribers()) {
        UIProvider::OnUnlockWeaponControllerInitialize().Raise(*this);
    }
    // Runs after the event, so subscribers receive the controller before this load has set the
    // flags.
    SetSavedParams();
}

void UnlockWeaponController::SetSavedParams() {
    const std::shared_ptr<SaveLoadSystem::SaveData>& game = saveLoadSystem->Data();
    for (LockedWeapon& entry : unlockWeaponBuffs) {
        ::WeaponData* record = nullptr;
        // The order of the tests matters: the record is read only after a game is known to be
        // loaded and the lookup has succeeded.
        entry.isUnlocked =
            game && game->Progress.GetWeaponData(entry.weaponUnlockBuff->weapon, record) && record->IsUnlocked;
    }
}

void UnlockWeaponController::UnlockWeapon(Weapon weaponType) {
    for (LockedWeapon& entry : unlockWeaponBuffs) {
        // The loop goes on after a match, so several entries for one weapon are all unlocked.
        if (entry.weaponUnlockBuff->weapon != weaponType) continue;
        entry.isUnlocked = true;
        saveLoadSystem->Data()->Progress.UpdateWeaponUnlock(weaponType, true);
    }
}
