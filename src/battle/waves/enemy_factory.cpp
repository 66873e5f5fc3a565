/*
 * Creates enemies from a config that maps type, then tier, to a prefab. CreateEnemy looks up the
 * prefab and instantiates it with the given placement and the container resolved in Inject.
 */
#include "battle/waves/enemy_factory.h"

#include "battle/enemies/enemy_controller.h"
#include "battle/waves/enemy_factory_config.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/scene/instantiate.h"

CONTENT_TYPE(EnemyFactory);

void EnemyFactory::Fields(engine::FieldList& fields) {
    fields.Required("enemyFactoryConfig", enemyFactoryConfig);
}

void EnemyFactory::Inject(engine::Container& container) {
    // The container itself is kept, because CreateEnemy passes it to Instantiate with every enemy.
    diContainer = container.Resolve<engine::Container>();
}

engine::Ref<EnemyController> EnemyFactory::GetEnemyPrefab(const EnemyInfo& info) const {
    const auto& enemies = enemyFactoryConfig->enemies;
    const auto type = std::ranges::find(enemies, info.enemyType, &EnemyFactoryConfig::EnemyData::enemyType);
    if (type == enemies.end()) return {};
    // Only the first entry of the type is searched, so a tier listed under a second entry of that
    // type is not found.
    const auto tier = std::ranges::find(type->tiers, info.enemyTier, &EnemyFactoryConfig::EnemyTierData::enemyTier);
    return tier == type->tiers.end() ? engine::Ref<EnemyController>() : tier->enemyTierPrefab;
}

engine::Ref<EnemyController> EnemyFactory::CreateEnemy(::EnemyType type, ::EnemyTier tier, engine::Vec3 position,
                                                       engine::Quat rotation, engine::Ref<engine::Transform> parent) {
    const engine::Ref<EnemyController> prefab = GetEnemyPrefab({.enemyType = type, .enemyTier = tier});
    // A missing type or tier gives an empty reference, which callers must test for.
    if (!prefab) return {};
    return engine::Instantiate(
        prefab, {.position = position, .rotation = rotation, .parent = parent, .container = diContainer});
}
