#pragma once

#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/content/asset.h"

/// The weapons that a new player has from the start, before any battle has unlocked one.
class DefaultUnlockedWeapons final : public engine::Asset {
public:
    void Fields(engine::FieldList& fields) override;

    /// Whether the weapon is listed.
    bool isUnlocked(Weapon weapon) const;

    std::vector<Weapon> defaultWeapon;
};
