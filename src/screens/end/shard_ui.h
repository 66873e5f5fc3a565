#pragma once

#include "battle/level/battle_enums.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class WeaponInfoConfig;

/// One reward card of the win screen: a weapon's icon and the shards it gained.
class ShardUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// The weapon's icon, none when the weapon list has no entry for it, and "+ {0}" with the amount.
    void SetShardView(Weapon weaponType, int amount);

private:
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Text> shardAmount;
    engine::Ref<WeaponInfoConfig> weaponInfoConfig;
};
