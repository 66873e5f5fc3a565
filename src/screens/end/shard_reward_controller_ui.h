#pragma once

#include <vector>

#include "battle/level/level_config.h"
#include "engine/scene/component.h"
#include "screens/end/shard_ui.h"

/// The win screen's row of shard cards, one for each shard reward of the won level.
class ShardRewardControllerUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows one card for each reward, in list order, in place of the cards shown before: a win that was never
    /// followed by `HideShardReward` leaves nothing behind for the next.
    void ShowShardReward(const std::vector<LevelConfig::ShardReward>& rewards);
    /// Destroys every card.
    void HideShardReward();

    const std::vector<engine::Ref<ShardUI>>& ShardUis() const { return shardUis; }

private:
    engine::Ref<engine::Transform> content;  ///< The cards' parent.
    engine::Ref<ShardUI> shardUIPrefab;
    std::vector<engine::Ref<ShardUI>> shardUis;
};
