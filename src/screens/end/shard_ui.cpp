/*
 * Fills a card from a weapon and an amount, taking the icon from the weapon config and writing an
 * amount of 5 as "+ 5".
 */
#include "screens/end/shard_ui.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "screens/shop/weapon_info_config.h"

void ShardUI::Fields(engine::FieldList& fields) {
    fields.Required("weaponIcon", weaponIcon);
    fields.Required("shardAmount", shardAmount);
    fields.Required("weaponInfoConfig", weaponInfoConfig);
}

void ShardUI::SetShardView(Weapon weaponType, int amount) {
    weaponIcon->SetSprite(weaponInfoConfig->GetWeaponSprite(weaponType));
    shardAmount->SetText(engine::Format("+ {0}", amount));
}

CONTENT_TYPE(ShardUI);
