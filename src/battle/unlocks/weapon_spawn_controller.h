#pragma once

#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/scene/component.h"

class WeaponSpawnAnimation;

/// The battle's places for weapons on the wall, in the order in which the card deal visits them.
class WeaponSpawnController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    const std::vector<engine::Ref<WeaponSpawnAnimation>>& WeaponSpawnAnimations() const {
        return weaponSpawnAnimations;
    }
    /// Brings in the first place of that weapon; nothing happens when it has none.
    void SpawnWeapon(Weapon unlockWeapon);

private:
    std::vector<engine::Ref<WeaponSpawnAnimation>> weaponSpawnAnimations;
};
