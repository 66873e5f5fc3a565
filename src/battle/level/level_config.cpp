/*
 * Binds level content to nested records: a level holds waves, a wave holds stages and a stage
 * holds tier shares. Every field is optional, so what the content leaves out keeps the default
 * from the header.
 */
#include "battle/level/level_config.h"

#include "engine/content/content_types.h"

CONTENT_TYPE(LevelConfig);

void LevelConfig::TierSettings::Fields(engine::FieldList& fields) {
    fields.Optional("EnemyTier", EnemyTier);
    // A fraction, not a percentage: a quarter is 0.25. Left out, it stays 1, which suits a stage
    // with a single tier.
    fields.Optional("AmountInPercetage", AmountInPercetage, engine::Between(0, 1));
}

void LevelConfig::EnemySettings::Fields(engine::FieldList& fields) {
    fields.Optional("EnemyAmount", EnemyAmount);
    fields.Optional("EnemyType", EnemyType);
    fields.Optional("tierSettings", tierSettings);
}

void LevelConfig::Wave::Fields(engine::FieldList& fields) {
    fields.Optional("WaveDurationInSeconds", WaveDurationInSeconds);
    fields.Optional("enemySpawnRateInSeconds", enemySpawnRateInSeconds);
    fields.Optional("TypeSettings", TypeSettings);
}

void LevelConfig::ShardReward::Fields(engine::FieldList& fields) {
    fields.Optional("ShardAmount", ShardAmount);
    fields.Optional("WeaponType", WeaponType);
}

void LevelConfig::Fields(engine::FieldList& fields) {
    fields.Optional("CurrencyReward", CurrencyReward);
    fields.Optional("ShardRewards", ShardRewards);
    // Left out, it stays `None`, and a win then unlocks no weapon.
    fields.Optional("UnlockWeapon", UnlockWeapon);
    fields.Optional("Waves", Waves);
}
