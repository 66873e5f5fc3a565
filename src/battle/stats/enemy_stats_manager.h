#pragma once

#include <vector>

#include "battle/stats/base_stats_manager.h"
#include "battle/stats/enemy_kind.h"

/// An enemy's stats: the template's list, with `Health` and `Damage` scaled by the enemy's remote balance row.
class EnemyStatsManager final : public BaseStatsManager {
public:
    void Fields(engine::FieldList& fields) override;
    void OnValidate() override;

    /// Runs on creation and again before the first frame. Each run starts again from the template's list, so the
    /// multipliers apply once.
    void InitializeStats() override;
    void SetDefaultStats() override;

private:
    void OnStart() override;

    engine::Ref<EnemyKind> enemyController;  ///< The enemy's hub on the same template.
    std::vector<Stat> baseStats;             ///< Each stat at most once; enemies use `Health`, `Damage` and `Speed`.
};
