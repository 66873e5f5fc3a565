/*
 * Checks what passes between the map and a battle: the level definition read from content, the
 * DataTransfer record that carries the chosen level and the won flag, and the UIProvider
 * announcements. The record is tested first by itself and then on its component, across the first
 * frame and a scene load. The announcement test raises one event before, during and after its
 * subscriptions.
 */
#include "battle/level/data_transfer.h"
#include "battle/level/level_config.h"
#include "battle/level/ui_provider.h"
#include "engine/content/content.h"
#include "support/engine_test.h"

namespace {

using engine::Content;
using engine::Ref;
using testing::ElementsAre;

class LevelHandOverTest : public EngineTest {};

TEST_F(LevelHandOverTest, ALevelDefinitionReadsFromContentWithNewTierSharesAtOne) {
    // The first tier leaves out its share and the second its type, so that the defaults of a
    // partly filled entry are exercised.
    Content::AddFile("levels/test_level.json", R"({
        "type": "LevelConfig", "CurrencyReward": 40, "UnlockWeapon": "Mortar",
        "ShardRewards": [{"ShardAmount": 3, "WeaponType": "Shotgun"}],
        "Waves": [{"WaveDurationInSeconds": 12, "enemySpawnRateInSeconds": 0.5,
                   "TypeSettings": [{"EnemyAmount": 6, "EnemyType": "Boss",
                                     "tierSettings": [{"EnemyTier": "TYPE_3"}, {"AmountInPercetage": 0.25}]}]}]
    })");

    const Ref<LevelConfig> level = Content::Load<LevelConfig>("levels/test_level.json");

    EXPECT_EQ(level->CurrencyReward, 40);
    EXPECT_EQ(level->UnlockWeapon, Weapon::Mortar);
    EXPECT_EQ(level->ShardRewards.at(0).WeaponType, Weapon::Shotgun);
    const LevelConfig::EnemySettings& stage = level->Waves.at(0).TypeSettings.at(0);
    EXPECT_EQ(stage.EnemyType, EnemyType::Boss);
    EXPECT_EQ(stage.tierSettings.at(0).EnemyTier, EnemyTier::TYPE_3);
    EXPECT_EQ(stage.tierSettings.at(0).AmountInPercetage, 1);
    // An exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(stage.tierSettings.at(1).AmountInPercetage, 0.25f);
}

TEST_F(LevelHandOverTest, TheHandOverStoresNoNegativeMissionAndClearsTheWonFlagWhenItIsRead) {
    DataTransfer::LevelData data;

    // A negative index is stored as 0, and an empty level reference is accepted with it.
    data.SetSelectedLevel({}, -3);
    EXPECT_EQ(data.Level(), 0);
    data.SetSelectedLevel({}, 7);
    EXPECT_EQ(data.Level(), 7);

    data.SetCompleteLevel(true);
    EXPECT_TRUE(data.CompleteLevel());
    // Reading through this call returns the flag and then clears it, so a win is handed over once;
    // the plain getter above leaves it set.
    EXPECT_TRUE(data.GetAndResetCompleteLevel());
    EXPECT_FALSE(data.GetAndResetCompleteLevel());
}

TEST_F(LevelHandOverTest, TheHandOverOutlivesASceneLoadWithAFreshRecord) {
    const Ref<DataTransfer> transfer = SpawnComponent<DataTransfer>("DataTransfer");
    transfer->LevelDataTransfer().SetCompleteLevel(true);
    // The component's first frame replaces its record, which is why the flag set above is gone.
    // Anything meant to last must be set after this frame.
    RunFrames(1);
    EXPECT_EQ(DataTransfer::Instance(), transfer);
    EXPECT_FALSE(transfer->LevelDataTransfer().CompleteLevel());

    transfer->LevelDataTransfer().SetSelectedLevel({}, 2);
    engine::Scenes::Load("render_test");
    RunFrames(2);

    // Stops the test here if the load destroyed the component, before the next line dereferences
    // it.
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->LevelDataTransfer().Level(), 2);
}

TEST_F(LevelHandOverTest, AnnouncementsReachTheirSubscribersInOrderAndNeedNone) {
    // Raised with no subscriber, this must neither fail nor be delivered later: the 5 is absent
    // from the list.
    UIProvider::OnEnemyDied().Raise(5);
    std::vector<int> heard;
    const Ref<engine::Object> counter = engine::Object::Create("Counter");
    UIProvider::OnEnemyDied().Subscribe(*counter, [&](int experience) { heard.push_back(experience); });
    // A second handler for the same owner is added and does not replace the first, so 4 is heard
    // as 4 and then -4.
    UIProvider::OnEnemyDied().Subscribe(*counter, [&](int experience) { heard.push_back(-experience); });

    UIProvider::OnEnemyDied().Raise(4);
    // Removes both of the owner's handlers at once. They refer to the local list, so they must be
    // gone before it is.
    UIProvider::OnEnemyDied().Unsubscribe(*counter);
    UIProvider::OnEnemyDied().Raise(9);

    EXPECT_THAT(heard, ElementsAre(4, -4));
}

}  // namespace
