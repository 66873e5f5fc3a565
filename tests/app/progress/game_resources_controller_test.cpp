/*
 * Checks that the coin balance is read from the save record itself, and that setting it tells
 * subscribers and saves, while Initialize only tells.
 */
#include "app/progress/game_resources_controller.h"

#include "app/shell_test.h"

namespace {

class GameResourcesControllerTest : public ShellTest {};

TEST_F(GameResourcesControllerTest, ASubscriberBeforeInitializeIsToldOnceWithoutASave) {
    int told = 0;
    resources->OnResourcesChanged.Subscribe(engine::Lifetime::Forever(), [&] { ++told; });

    resources->Initialize();

    EXPECT_EQ(told, 1);
    EXPECT_FALSE(GameSaved());
}

TEST_F(GameResourcesControllerTest, EveryChangeIsToldAndSavedEvenToTheSameBalance) {
    resources->Initialize();
    int told = 0;
    resources->OnResourcesChanged.Subscribe(engine::Lifetime::Forever(), [&] { ++told; });

    // The balance does not change here, yet the call still counts as a change: one telling and one
    // save.
    resources->SetCoins(0);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(GameSaved());

    resources->SetCoins(25);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(SavedGame().Resources.Coins, 25);
}

TEST_F(GameResourcesControllerTest, TheBalanceIsTheRecordsSoNoOlderCopyUndoesAChangeMadeElsewhere) {
    resources->Initialize();
    resources->SetCoins(10);

    // A reward paid straight into the record, and a later start that reads the record again.
    saves->Data()->Resources.Coins += 90;
    saves->SaveGame();
    // The controller itself only ever set 10; 100 comes from reading the record.
    EXPECT_EQ(resources->Coins(), 100);
    saves->Initialize();
    EXPECT_EQ(resources->Coins(), 100);

    // 100 - 30 leaves 70; a balance remembered from the earlier SetCoins would give 10 - 30 and
    // lose the reward.
    resources->SetCoins(resources->Coins() - 30);
    EXPECT_EQ(saves->Data()->Resources.Coins, 70);
    EXPECT_EQ(SavedGame().Resources.Coins, 70);
}

}  // namespace
