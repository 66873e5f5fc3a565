/*
 * Decides how a battle ends. A fallen wall pauses the game and opens the lose screen; completed
 * waves pay the rewards, save and, after a delay, open the win screen. Two flags settle clashes
 * between these signals: `levelWon` shuts out later failures and repeated wins, and
 * `loseScreenOpen` shuts out repeated failures. Subscriptions follow enabling and disabling, so
 * injection must have happened before the object is enabled.
 */
#include "battle/outcome/game_state_controller.h"

#include "app/saves/i_save_load_system.h"
#include "battle/enemies/wall.h"
#include "battle/level/data_transfer.h"
#include "battle/pause/pause_controller.h"
#include "battle/unlocks/unlock_weapon_controller.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/scene/container.h"
#include "publisher_sdk/facade/analytics_helper.h"
#include "screens/end/shard_reward_controller_ui.h"
#include "screens/menu_ui.h"

CONTENT_TYPE(GameStateController);

namespace {

constexpr float WinScreenDelay = 3;  ///< Seconds of game time from the win to its screen.

}  // namespace

void GameStateController::Fields(engine::FieldList& fields) {
    fields.Required("enemyProgressController", enemyProgressController);
    fields.Required("wallController", wallController);
    fields.Required("unlockWeaponController", unlockWeaponController);
}

void GameStateController::Inject(engine::Container& container) {
    menuUI = container.Resolve<MenuUI>();
    pauseController = container.Resolve<PauseController>();
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void GameStateController::OnEnable() {
    enemyProgressController->OnLevelComplete.Subscribe(this, &GameStateController::LevelComplete);
    wallController->OnLevelFailed.Subscribe(this, &GameStateController::LevelFailed);
    menuUI->LoseUI()->OnReviveActivate.Subscribe(this, &GameStateController::Revived);
}

void GameStateController::OnDisable() {
    // During teardown the other objects may already be gone, so each reference is tested first.
    if (enemyProgressController) enemyProgressController->OnLevelComplete.Unsubscribe(*this);
    if (wallController) wallController->OnLevelFailed.Unsubscribe(*this);
    if (menuUI && menuUI->LoseUI()) menuUI->LoseUI()->OnReviveActivate.Unsubscribe(*this);
}

void GameStateController::LevelFailed() {
    // The wall raises its event for every hit at or below 0 health, so only the first may open the
    // screen. A wall that falls during the delay after a win no longer counts.
    if (levelWon || loseScreenOpen) return;
    loseScreenOpen = true;
    pauseController->SetPause(true);
    Varnel::UI::LoseUI& loseUI = *menuUI->LoseUI();
    loseUI.SetCurrentLevel(enemyProgressController->Level());
    loseUI.Show();
}

void GameStateController::LevelComplete(engine::Ref<EnemyController> /*enemyController*/,
                                        engine::Ref<LevelConfig> levelConfig, int currentLevel) {
    // Coins and shards are added to the save, so a second completion would pay twice.
    if (levelWon) return;
    levelWon = true;
    // The last wave can be completed while the lose screen is up; the win takes over, and the two
    // end screens never show together.
    if (loseScreenOpen) {
        menuUI->LoseUI()->HideInstant();
        loseScreenOpen = false;
    }
    // Paid and saved before the delay starts, so the reward doesn't depend on the win screen ever
    // opening.
    LevelCompleteReward(*levelConfig, currentLevel);
    AnalyticsHelper::CompleteLevel(currentLevel);
    DataTransfer::Instance()->LevelDataTransfer().SetCompleteLevel(true);
    StartRoutine(WinRoutine());
}

void GameStateController::LevelCompleteReward(const LevelConfig& levelConfig, int currentLevel) {
    SaveLoadSystem::SaveData& save = *saveLoadSystem->Data();
    if (levelConfig.UnlockWeapon != Weapon::None) unlockWeaponController->UnlockWeapon(levelConfig.UnlockWeapon);
    Varnel::UI::WinUI& winUI = *menuUI->WinUI();
    if (!levelConfig.ShardRewards.empty()) {
        winUI.ShardRewardControllerUI()->ShowShardReward(levelConfig.ShardRewards);
        for (const LevelConfig::ShardReward& reward : levelConfig.ShardRewards) {
            save.Progress.AddWeaponShards(reward.WeaponType, reward.ShardAmount);
        }
    }
    winUI.RewardCurrencyText()->SetText(engine::Format("+{0}", levelConfig.CurrencyReward));
    // Stops at the type's limit, where a plain sum could overflow.
    save.Resources.Coins = engine::SaturatingAdd(save.Resources.Coins, levelConfig.CurrencyReward);
    // Replaying an older level never lowers progress: with 5 stored, winning 2 leaves 5, and
    // winning 6 stores 6.
    if (save.Progress.CompleteLevels < currentLevel) save.Progress.CompleteLevels = currentLevel;
    // The rewards are paid in memory either way, and the win screen must still open.
    try {
        saveLoadSystem->SaveGame();
    } catch (const std::exception& failure) {
        engine::Log::Error("The won level could not be saved: {}", failure.what());
    }
}

engine::Routine GameStateController::WinRoutine() {
    co_await engine::Seconds(WinScreenDelay);
    // The pause comes after the wait, which counts game time, so the battle runs on until the
    // screen opens.
    pauseController->SetPause(true);
    menuUI->WinUI()->Show();
}
