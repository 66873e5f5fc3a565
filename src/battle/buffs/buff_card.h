#pragma once

#include <string>
#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/content/asset.h"

class StatModifier;

namespace engine {
class Sprite;
}

/// One line of a card that changes a stat of its weapon.
struct StatInfo {
    void Fields(engine::FieldList& fields);

    std::string modifierLabel;  ///< The line shown on the card.
    engine::Ref<StatModifier> statModifier;
};

/// One line of a card that drops a weapon onto the wall.
struct WeaponInfo {
    void Fields(engine::FieldList& fields);

    std::string weaponLabel;  ///< The line shown on the card.
    Weapon weaponType = Weapon::None;
};

/// A buff card: stat changes for one weapon, weapons dropped onto the wall, or both.
class BuffCard final : public engine::Asset {
public:
    void Fields(engine::FieldList& fields) override;

    engine::Ref<engine::Sprite> buffSprite;
    /// Decides when the card is offered, whose stats it changes and which cards share its level count.
    Weapon weapon = Weapon::None;
    std::string header;
    std::vector<StatInfo> cardModifiers;
    std::vector<WeaponInfo> unlockWeapons;
};
