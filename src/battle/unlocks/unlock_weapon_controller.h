#pragma once

#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/scene/component.h"

class BuffCard;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// Which weapons the saved progress has unlocked, each with the card that drops it onto the wall. Reloaded from the
/// save at every battle start; a won level can unlock one more.
class UnlockWeaponController final : public engine::Component {
public:
    struct LockedWeapon {
        void Fields(engine::FieldList& fields);

        bool isUnlocked = false;
        engine::Ref<BuffCard> weaponUnlockBuff;  ///< Its `weapon` names the weapon of the entry.
    };

    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Copies each entry's flag from its weapon's saved record. A weapon without a record is locked, and so is every
    /// weapon while no game record is loaded.
    void SetSavedParams();
    /// Unlocks every entry of the weapon and its saved record, without writing the file: the caller saves.
    void UnlockWeapon(Weapon weaponType);

    std::vector<LockedWeapon> unlockWeaponBuffs;

private:
    void OnStart() override;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
};
