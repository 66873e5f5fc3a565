/*
 * Rebuilds a row of cards from a reward list: each showing clears the cards of the last, creates
 * one from the prefab for each reward and keeps references for the next clearing. An empty list
 * leaves the row empty.
 */
#include "screens/end/shard_reward_controller_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/instantiate.h"

void ShardRewardControllerUI::Fields(engine::FieldList& fields) {
    fields.Required("content", content);
    fields.Required("shardUIPrefab", shardUIPrefab);
}

void ShardRewardControllerUI::ShowShardReward(const std::vector<LevelConfig::ShardReward>& rewards) {
    HideShardReward();
    for (const LevelConfig::ShardReward& reward : rewards) {
        const engine::Ref<ShardUI> card = engine::Instantiate(shardUIPrefab, {.parent = content});
        card->GetTransform().SetLocalPosition(engine::Vec3(0));
        card->GetTransform().SetLocalRotation(engine::NoRotation);
        card->SetShardView(reward.WeaponType, reward.ShardAmount);
        shardUis.push_back(card);
    }
}

void ShardRewardControllerUI::HideShardReward() {
    for (const engine::Ref<ShardUI>& card : shardUis) {
        // A card may already have been destroyed by other means, so its reference is tested first.
        if (card) card->GetObject().Destroy();
    }
    shardUis.clear();
}

CONTENT_TYPE(ShardRewardControllerUI);
