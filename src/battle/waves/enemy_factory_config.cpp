/*
 * Reads the table of enemy types and their tier rows from content; only a row's template is
 * required, and a missing type or tier leaves the header's default.
 */
#include "battle/waves/enemy_factory_config.h"

#include "battle/enemies/enemy_controller.h"
#include "engine/content/fields.h"

CONTENT_TYPE(EnemyFactoryConfig);

void EnemyFactoryConfig::EnemyTierData::Fields(engine::FieldList& fields) {
    fields.Optional("enemyTier", enemyTier);
    fields.Required("enemyTierPrefab", enemyTierPrefab);
}

void EnemyFactoryConfig::EnemyData::Fields(engine::FieldList& fields) {
    fields.Optional("enemyType", enemyType);
    fields.Optional("tiers", tiers);
}

void EnemyFactoryConfig::Fields(engine::FieldList& fields) {
    fields.Optional("enemies", enemies);
}
