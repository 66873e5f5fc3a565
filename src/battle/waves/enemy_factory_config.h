#pragma once

#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/content/asset.h"
#include "engine/core/ref.h"

class EnemyController;

namespace engine {
class FieldList;
}

/// The enemy templates of every type and tier, as a table written in content.
class EnemyFactoryConfig final : public engine::Asset {
public:
    struct EnemyTierData {
        void Fields(engine::FieldList& fields);

        ::EnemyTier enemyTier = ::EnemyTier::TYPE_1;
        engine::Ref<EnemyController> enemyTierPrefab;
    };

    struct EnemyData {
        void Fields(engine::FieldList& fields);

        ::EnemyType enemyType = ::EnemyType::Warrior;
        std::vector<EnemyTierData> tiers;  ///< Looked up in list order: the first row of a tier wins.
    };

    void Fields(engine::FieldList& fields) override;

    std::vector<EnemyData> enemies;  ///< Looked up in list order: the first row of a type wins.
};
