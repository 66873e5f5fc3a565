/*
 * Checks how a battle ends: what a win or a loss pays, what is saved, which screen opens and when
 * the battle pauses. The fixture selects a level and then loads a scene with the screens, wall,
 * runner and GameStateController, whose installer binds a save system that can be made to fail.
 * Tests end the battle with Win, which raises the runner's event, or Fall, which breaks the wall.
 * They then compare the record in memory, the record in the file, the screens and the log. Time
 * matters after a win, because its screen opens three seconds later.
 */
#include "battle/outcome/game_state_controller.h"

#include <stdexcept>

#include "app/saves/save_load_system_binary_file.h"
#include "app/scenes/test_curtain.h"
#include "battle/enemies/wall.h"
#include "battle/level/data_transfer.h"
#include "battle/pause/pause_controller.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/end/shard_reward_controller_ui.h"
#include "screens/menu_ui.h"

namespace {

/// The file save system, which can be told to throw when asked to save.
class FailingSaves final : public SaveLoadSystem::ISaveLoadSystem {
public:
    // Hands out the wrapped system's own record, so coins a test sets here are the ones the battle
    // adds to and SaveGame writes.
    const std::shared_ptr<SaveLoadSystem::SaveData>& Data() const override { return file.Data(); }
    const std::shared_ptr<SaveLoadSystem::SettingsData>& SettingsData() const override { return file.SettingsData(); }
    void Initialize() override { file.Initialize(); }
    void SaveGame() override {
        // Throws before the file is touched: the record in memory keeps its changes and the file
        // keeps its former state.
        if (fail) throw std::runtime_error("the disk is full");
        file.SaveGame();
    }
    void SaveSettings() override { file.SaveSettings(); }
    int GetSessionNumber() override { return file.GetSessionNumber(); }

    // Affects SaveGame alone; settings and initialisation still work while it is set.
    bool fail = false;

private:
    SaveLoadSystem::SaveLoadSystemBinaryFIle file;
};

/// Binds what the application binds for the battle's outcome.
class OutcomeTestInstaller final : public engine::Installer {
public:
    // The keys match those in the scene below, where the dot names the installer's own object,
    // which also carries the MenuUI.
    void Fields(engine::FieldList& fields) override {
        fields.Required("menu", menu);
        fields.Required("pause", pause);
    }

    void InstallBindings(engine::Container& container) override {
        // Bound under the interface, so the code under test cannot tell it from the real save
        // system; the fixture casts it back to reach the switch.
        container.Bind<SaveLoadSystem::ISaveLoadSystem, FailingSaves>();
        container.BindInstance(menu);
        container.BindInstance(pause);
    }

private:
    engine::Ref<MenuUI> menu;
    engine::Ref<PauseController> pause;
};

// Lets the scene's JSON name the installer as a component.
CONTENT_TYPE(OutcomeTestInstaller);

/// The application's screens and services, and a battle of a wall of 100 health, a level runner and the outcome, on
/// the third mission of a level that pays 150 coins, 5 shotgun shards and 3 minigun shards.
class GameStateTest : public CurtainTest {
protected:
    // The order matters: the transfer object starts, the level is selected, and only then does the
    // battle scene load, so that its runner finds the selection.
    GameStateTest() {
        engine::Scenes::CurrentContainer().BindInstance(curtain.controller);
        Spawn(R"({"name": "Transfer", "components": {"DataTransfer": {}}})");
        engine::Content::AddFile("levels/outcome_test.json", R"({"type": "LevelConfig", "CurrencyReward": 150,
            "ShardRewards": [{"ShardAmount": 5, "WeaponType": "Shotgun"}, {"ShardAmount": 3, "WeaponType": "Minigun"}]})");
        engine::Content::AddFile("levels/coins_only.json", R"({"type": "LevelConfig", "CurrencyReward": 40})");
        engine::Content::AddFile("scenes/outcome_test.json", R"({"children": [
            {"name": "Screens", "components": {"RectTransform": {}, "Canvas": {},
                "MenuUI": {"winUI": "WinUI", "loseUI": "LoseUI", "metaUI": "MetaUI", "battleUI": "BattleUI",
                           "settingsUI": "SettingsUI"},
                "OutcomeTestInstaller": {"menu": ".", "pause": "Pause"}},
             "children": [{"template": "templates/map/meta_ui.json"}, {"template": "templates/hud/battle_ui.json"},
                          {"template": "templates/map/settings_ui.json"}, {"template": "templates/end/win_ui.json"},
                          {"template": "templates/end/lose_ui.json"}]},
            {"name": "Pause", "components": {"PauseController": {}}},
            {"name": "Wall", "components": {"Wall": {"wallHealth": 100}}},
            {"name": "LevelRunner", "components": {"EnemyProgressController": {"enemyLayer": ["Enemy"]}}},
            {"name": "Unlocks", "components": {"UnlockWeaponController": {}}},
            {"name": "Outcome", "components": {"GameStateController": {"enemyProgressController": "LevelRunner",
                                                                       "wallController": "Wall",
                                                                       "unlockWeaponController": "Unlocks"}}}]})");
        // DataTransfer renews its record in its first frame, so a level selected before this would
        // be lost.
        RunFrames();
        // The index counts from zero, so 2 is the third mission.
        DataTransfer::Instance()->LevelDataTransfer().SetSelectedLevel(Level(), 2);
        engine::Scenes::Load("outcome_test");
        RunFrames(2);
        TakeLog(engine::LogLevel::Error);  // the runner's: this battle has no spawn areas
        saves = engine::Scenes::CurrentContainer().Resolve<SaveLoadSystem::ISaveLoadSystem>().As<FailingSaves>();
        // These lookups have to follow the load, because the objects belong to the scene it brings
        // in.
        menu = engine::FindComponent<MenuUI>();
        pause = engine::FindComponent<PauseController>();
        wall = engine::FindComponent<Wall>();
        runner = engine::FindComponent<EnemyProgressController>();
        outcome = engine::FindComponent<GameStateController>();
        // Counts openings, since IsShown cannot tell a screen opened once from one opened twice.
        menu->LoseUI()->OnShow.Subscribe(engine::Lifetime::Forever(), [this] { ++loseShows; });
    }

    static engine::Ref<LevelConfig> Level(const std::string& file = "levels/outcome_test.json") {
        return engine::Content::Load<LevelConfig>(file);
    }

    /// The runner's win, as the last enemy's death raises it: the level's index + 1.
    void Win(engine::Ref<LevelConfig> level = Level()) { runner->OnLevelComplete.Raise({}, level, 3); }
    // One hit of 500 is more than the wall's 100 health, so a single call always brings it down.
    void Fall() { wall->TakeDamage(500, {}); }

    SaveLoadSystem::SaveData& Game() const { return *saves->Data(); }
    /// The game record as the file holds it.
    static SaveLoadSystem::SaveData SavedGame() {
        // A second instance reads from the file and shares nothing with the bound one, so changes
        // that were not saved do not appear.
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader;
        reader.Initialize();
        return *reader.Data();
    }
    int ShardsOf(Weapon weapon) const {
        ::WeaponData* record = nullptr;
        // A weapon without a record counts as 0 shards; the pointer is followed only when the
        // lookup succeeds.
        return Game().Progress.GetWeaponData(weapon, record) ? record->ShardAmount : 0;
    }
    const std::vector<engine::Ref<ShardUI>>& Cards() const {
        return menu->WinUI()->ShardRewardControllerUI()->ShardUis();
    }
    // Searches below the given component only, which keeps the equally named Amount texts of
    // different cards apart.
    static std::string TextOf(const engine::Component& component, std::string_view name) {
        return component.GetTransform().Find(name)->RequireComponent<engine::Text>()->GetText();
    }

    // Initialised before the constructor's body runs, which binds the curtain's controller in its
    // first statement.
    TestCurtain curtain = SpawnTestCurtain();
    engine::Ref<FailingSaves> saves;
    engine::Ref<PauseController> pause;
    engine::Ref<MenuUI> menu;
    engine::Ref<Wall> wall;
    engine::Ref<EnemyProgressController> runner;
    engine::Ref<GameStateController> outcome;
    int loseShows = 0;
};

TEST_F(GameStateTest, AWinPaysAndSavesAtOnceAndOpensTheWinScreenOverThePausedBattleThreeSecondsLater) {
    Game().Resources.Coins = 10;
    Win();

    EXPECT_EQ(Game().Resources.Coins, 160);
    EXPECT_EQ(ShardsOf(Weapon::Shotgun), 5);
    EXPECT_EQ(ShardsOf(Weapon::Minigun), 3);
    // No time has been advanced yet, so the reward must be in the file at the moment of the win,
    // not when the screen opens.
    EXPECT_EQ(SavedGame().Resources.Coins, 160);
    EXPECT_EQ(menu->WinUI()->RewardCurrencyText()->GetText(), "+150");
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(TextOf(*Cards()[0], "Amount"), "+ 5");
    EXPECT_EQ(TextOf(*Cards()[1], "Amount"), "+ 3");
    EXPECT_TRUE(DataTransfer::Instance()->LevelDataTransfer().CompleteLevel());

    // The checks at 2.9 s and 3.1 s enclose the three-second delay.
    Advance(2.9f);
    EXPECT_FALSE(menu->WinUI()->IsShown());
    EXPECT_FALSE(pause->IsPause()) << "the battle runs on until the win screen opens";
    Advance(0.2f);
    EXPECT_TRUE(menu->WinUI()->IsShown());
    EXPECT_TRUE(pause->IsPause());

    Win();
    EXPECT_EQ(Game().Resources.Coins, 160) << "a level is won and paid once";
    EXPECT_EQ(Cards().size(), 2u);
}

TEST_F(GameStateTest, AWinRaisesTheCompleteMissionsToItsNumberButNeverLowersThem) {
    // With 7 missions complete, replaying the third leaves 7; with 2 it becomes 3; with 3 it does
    // not change.
    const std::pair<int, int> rows[] = {{7, 7}, {2, 3}, {3, 3}};  // before, after a win of the third mission
    for (const auto& [before, after] : rows) {
        Game().Progress.CompleteLevels = before;
        // Calls the reward directly, because the runner's event pays only once per battle and this
        // loop needs a reward for each row.
        outcome->LevelCompleteReward(*Level(), 3);
        EXPECT_EQ(Game().Progress.CompleteLevels, after) << before;
        EXPECT_EQ(SavedGame().Progress.CompleteLevels, after) << before;
    }
}

TEST_F(GameStateTest, ALevelThatPaysOnlyCoinsLeavesTheShardsAndTheirCardsAsTheyWere) {
    outcome->LevelCompleteReward(*Level(), 3);
    const int coins = Game().Resources.Coins;

    // This level lists no shards, so the two cards and the 5 shotgun shards come from the call
    // before it, while the coin text is replaced.
    outcome->LevelCompleteReward(*Level("levels/coins_only.json"), 4);

    EXPECT_EQ(Game().Resources.Coins, coins + 40);
    EXPECT_EQ(Cards().size(), 2u);
    EXPECT_EQ(ShardsOf(Weapon::Shotgun), 5);
    EXPECT_EQ(menu->WinUI()->RewardCurrencyText()->GetText(), "+40");
}

TEST_F(GameStateTest, EachFallPausesTheBattleAndOpensTheLoseScreenOnceAndAgainOnlyAfterARevive) {
    Fall();
    Fall();  // the wall reports every hit while it is down
    EXPECT_TRUE(pause->IsPause());
    EXPECT_TRUE(menu->LoseUI()->IsShown());
    EXPECT_EQ(loseShows, 1);

    menu->LoseUI()->OnReviveActivate.Raise();  // as a revive that was paid for does
    // The revive restores full health, so the next fall counts as a new one and may open the
    // screen again.
    EXPECT_EQ(wall->WallHealth(), 100);
    Fall();
    EXPECT_EQ(loseShows, 2);
}

TEST_F(GameStateTest, LeavingTheLostBattleTwiceInARowPaysTheConsolationOnceAndReportsTheMissionsNumber) {
    Fall();
    const engine::Ref<engine::Button> leave =
        menu->LoseUI()->GetTransform().Find("LoseContinueButton")->RequireComponent<engine::Button>();
    // Drops what was logged so far, so that the report checked below must come from leaving.
    TakeLog(engine::LogLevel::Info);

    leave->OnPointerClick({});
    leave->OnPointerClick({});  // while the screen fades out

    // The consolation is 100 coins; if the second click paid as well, this would be 200.
    EXPECT_EQ(Game().Resources.Coins, 100);
    EXPECT_EQ(SavedGame().Resources.Coins, 100);
    // The report uses the number the player sees: the selected index 2 plus 1.
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::Contains("Analytics - FailLevel:3"));
}

TEST_F(GameStateTest, ASaveThatFailsAsThePlayerLeavesTheLostBattleIsLoggedAndTheWayToTheMapGoesOn) {
    Fall();
    saves->fail = true;

    menu->LoseUI()->GetTransform().Find("LoseContinueButton")->RequireComponent<engine::Button>()->OnPointerClick({});

    EXPECT_THAT(TakeLog(engine::LogLevel::Error), testing::Contains(testing::HasSubstr("the disk is full")));
    // The coins stay in memory although the save threw, and the error must not stop the scene
    // change checked next.
    EXPECT_EQ(Game().Resources.Coins, 100);
    RunFrames();
    EXPECT_EQ(engine::Scenes::CurrentName(), "map");
}

TEST_F(GameStateTest, AfterAWinTheWallsFallIsIgnoredAndTheWinScreenOpensOnTime) {
    Win();
    Advance(1);
    Fall();
    EXPECT_FALSE(menu->LoseUI()->IsShown());
    EXPECT_FALSE(pause->IsPause());

    // Together with the second above this is 3.1 s after the win, so the fall in between must not
    // restart or cancel the delay.
    Advance(2.1f);
    EXPECT_TRUE(menu->WinUI()->IsShown());
    EXPECT_EQ(loseShows, 0);
}

TEST_F(GameStateTest, AWinClosesALoseScreenThatIsOpenAndPaysOnce) {
    Fall();
    Win();

    EXPECT_FALSE(menu->LoseUI()->IsShown()) << "its continue would pay the consolation too";
    // Only the win's 150 arrives; with the consolation added it would be 250.
    EXPECT_EQ(Game().Resources.Coins, 150);
    Advance(3.1f);
    EXPECT_TRUE(menu->WinUI()->IsShown());
}

TEST_F(GameStateTest, ASaveThatFailsIsLoggedAndTheWinScreenStillOpens) {
    saves->fail = true;
    Win();

    EXPECT_THAT(TakeLog(engine::LogLevel::Error), testing::Contains(testing::HasSubstr("the disk is full")));
    // Payment comes before the failing save and is not taken back, so the player keeps the coins
    // in this session.
    EXPECT_EQ(Game().Resources.Coins, 150);
    Advance(3.1f);
    EXPECT_TRUE(menu->WinUI()->IsShown());
}

TEST_F(GameStateTest, AScreenThatClosesOverThePausedBattleResumesItOnlyWhenNoOtherScreenHoldsIt) {
    Varnel::UI::WinUI& win = *menu->WinUI();
    Varnel::UI::LoseUI& lose = *menu->LoseUI();
    EXPECT_FALSE(menu->HoldsBattle(lose));

    win.Show();
    EXPECT_TRUE(menu->HoldsBattle(lose));
    EXPECT_FALSE(menu->HoldsBattle(win)) << "a screen does not hold the battle against itself";

    win.Hide();
    // Hide only begins the fade, so the screen still counts as shown although it no longer holds
    // the battle. Code that decides whether to resume must therefore ask HoldsBattle, not IsShown.
    EXPECT_TRUE(win.IsShown());
    EXPECT_FALSE(menu->HoldsBattle(lose)) << "a screen that fades out has let go";

    lose.Show();
    menu->HideBattleScreens();
    EXPECT_FALSE(menu->HoldsBattle(win));
    // No frame has run since HideBattleScreens, so it closes the screen at once, without the fade
    // that Hide starts.
    EXPECT_FALSE(lose.IsShown());
}

}  // namespace
