#pragma once

#include <string>
#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/content/asset.h"

namespace engine {
class Sprite;
}

/// The display name and icon of each weapon, for the shop's cards, the reload gauges and the reward cards.
class WeaponInfoConfig final : public engine::Asset {
public:
    struct WeaponInfo {
        void Fields(engine::FieldList& fields);

        std::string WeaponName;
        engine::Ref<engine::Sprite> WeaponSprite;
        Weapon WeaponType = Weapon::None;
    };

    void Fields(engine::FieldList& fields) override;

    /// The icon of the weapon's first entry; none when it has no entry.
    engine::Ref<engine::Sprite> GetWeaponSprite(Weapon weapon) const;
    /// The name of the weapon's first entry; empty when it has no entry.
    std::string GetWeaponName(Weapon weapon) const;

    std::vector<WeaponInfo> WeaponInfos;

private:
    const WeaponInfo* Find(Weapon weapon) const;
};
