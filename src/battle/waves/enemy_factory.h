#pragma once

#include "battle/level/battle_enums.h"
#include "battle/waves/enemy_info.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class EnemyController;
class EnemyFactoryConfig;

/// Finds the template of an enemy type and tier in its table, and can make an enemy from it.
class EnemyFactory final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// The first row of the info's type, then its first row of the info's tier; none when either is missing.
    engine::Ref<EnemyController> GetEnemyPrefab(const EnemyInfo& info) const;
    /// An enemy from that template at that pose under `parent`, with its services; none when there is no template.
    engine::Ref<EnemyController> CreateEnemy(::EnemyType type, ::EnemyTier tier, engine::Vec3 position,
                                             engine::Quat rotation, engine::Ref<engine::Transform> parent);

private:
    engine::Ref<EnemyFactoryConfig> enemyFactoryConfig;
    engine::Ref<engine::Container> diContainer;
};
