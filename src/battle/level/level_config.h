#pragma once

#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/content/asset.h"
#include "engine/content/fields.h"

/// One level: what its waves spawn and what winning it pays. Written in content, read-only in play.
class LevelConfig final : public engine::Asset {
public:
    /// One tier's share of a stage.
    struct TierSettings {
        void Fields(engine::FieldList& fields);

        ::EnemyTier EnemyTier = ::EnemyTier::TYPE_1;
        /// 0..1. The shares of a stage are summed in list order against one random number per spawn attempt, so they
        /// should add up to 1.
        float AmountInPercetage = 1;
    };

    /// A stage of a wave: enemies of one type, spawned before the next stage begins.
    struct EnemySettings {
        void Fields(engine::FieldList& fields);

        int EnemyAmount = 0;  ///< A stage of 0 or fewer is skipped.
        ::EnemyType EnemyType = ::EnemyType::Warrior;
        std::vector<TierSettings> tierSettings;  ///< In roll order.
    };

    struct Wave {
        void Fields(engine::FieldList& fields);

        /// Seconds from this wave's start to the next wave's. Waves overlap: a wave goes on spawning after the next
        /// one has started.
        float WaveDurationInSeconds = 0;
        float enemySpawnRateInSeconds = 0;  ///< Seconds between two spawn attempts.
        std::vector<EnemySettings> TypeSettings;
    };

    /// Shards paid on a win, each also shown as a reward card.
    struct ShardReward {
        void Fields(engine::FieldList& fields);

        int ShardAmount = 0;
        Weapon WeaponType = Weapon::Pistol;
    };

    void Fields(engine::FieldList& fields) override;

    int CurrencyReward = 0;  ///< Coins paid on a win.
    std::vector<ShardReward> ShardRewards;
    Weapon UnlockWeapon = Weapon::None;
    std::vector<Wave> Waves;  ///< In the order they start.
};
