/*
 * Checks that starting a level resets the HUD, both on the first battle and after one that left
 * experience, a wave and a weapon gauge behind. The fixture binds the save system, screens,
 * curtain and pause into the current container, then spawns the DataTransfer through which a level
 * is chosen. StartLevel selects the level, shows the HUD and spawns a runner, in that order, and
 * the tests then read captions, experience and slots. The same HUD serves both battles, so
 * anything that is not reset stays visible.
 */
#include "app/saves/save_load_system_binary_file.h"
#include "app/scenes/test_curtain.h"
#include "battle/level/data_transfer.h"
#include "battle/level/ui_provider.h"
#include "battle/pause/pause_controller.h"
#include "battle/waves/enemy_progress_controller.h"
#include "screens/menu_ui.h"

namespace {

/// The screen hub with the shipped HUD, and the services a level runner takes, as the application binds them.
class LevelStartTest : public CurtainTest {
protected:
    LevelStartTest() {
        engine::Container& application = engine::Scenes::CurrentContainer();
        application.Bind<SaveLoadSystem::ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>();
        const engine::Ref<engine::Object> screens = Spawn(R"({
            "name": "Screens", "components": { "RectTransform": {}, "Canvas": {}, "MenuUI": { "metaUI": "MetaUI", "battleUI": "BattleUI", "settingsUI": "SettingsUI" } },
            "children": [{ "template": "templates/map/meta_ui.json" }, { "template": "templates/hud/battle_ui.json" },
                         { "template": "templates/map/settings_ui.json" }]
        })");
        battleUI = screens->RequireComponent<MenuUI>()->BattleUI();
        // Subscribed before any runner exists, so a level-up raised while the first one starts is
        // counted as well.
        battleUI->HeaderUI()->XpController()->OnLevelUp.Subscribe(engine::Lifetime::Forever(), [this] { ++levelUps; });
        application.BindInstance(screens->RequireComponent<MenuUI>());
        application.BindInstance(curtain.controller);
        application.BindInstance(Spawn(R"({ "name": "Pause", "components": { "PauseController": {} } })")
                                     ->RequireComponent<PauseController>());
        Spawn(R"({ "name": "Transfer", "components": { "DataTransfer": {} } })");
        engine::Content::AddFile("levels/hud_test.json", R"({ "type": "LevelConfig" })");
        // DataTransfer needs this frame before a level is selected, because it begins with a fresh
        // record that would discard an earlier selection.
        RunFrames();
    }

    /// Shows the HUD as the map's battle start does, then starts a runner on that level in the same frame.
    void StartLevel(int level) {
        // The first call has no runner to remove; later calls replace the one from the previous
        // battle.
        if (runner) runner->GetObject().Destroy();
        DataTransfer::Instance()->LevelDataTransfer().SetSelectedLevel(
            engine::Content::Load<LevelConfig>("levels/hud_test.json"), level);
        battleUI->Show();
        runner = SpawnComponent<EnemyProgressController>("Runner");
        // The new runner does its start-up work in these frames, so the HUD may be read only
        // afterwards.
        RunFrames();
    }

    std::string TextOf(std::string_view name) const {
        return battleUI->GetTransform().Find(name)->RequireComponent<engine::Text>()->GetText();
    }

    // Member initialisers run before the constructor's body, so the curtain's controller is ready
    // when the body binds it.
    TestCurtain curtain = SpawnTestCurtain();
    engine::Ref<BattleUI> battleUI;
    engine::Ref<EnemyProgressController> runner;
    int levelUps = 0;
};

TEST_F(LevelStartTest, ALevelStartsWithItsCaptionsFreeGaugesAndAnEmptyBarAtTheFirstThreshold) {
    StartLevel(3);
    HeaderUI& header = *battleUI->HeaderUI();
    EXPECT_EQ(TextOf("LevelText"), "Level 4");
    EXPECT_EQ(TextOf("WaveText"), "Wave 1");
    EXPECT_EQ(header.XpController()->XpForNextLevel(), 35);
    EXPECT_EQ(levelUps, 0) << "the counter started before the runner reset it";

    // The battle is won or lost, the HUD is hidden, and the next battle starts.
    UIProvider::OnEnemyDied().Raise(50);
    // With the 50 raised just before, this makes 80, well past the threshold of 35, so experience
    // or a threshold carried into the next level would show in the checks below.
    UIProvider::OnEnemyDied().Raise(30);
    // Claims the first slot for the pistol, which the next level must give back as Weapon::None.
    header.WeaponReloadUI()->StartReload(1, Weapon::Pistol);
    header.SetWave(4);
    battleUI->Hide();
    StartLevel(0);

    EXPECT_EQ(TextOf("LevelText"), "Level 1");
    EXPECT_EQ(TextOf("WaveText"), "Wave 1");
    EXPECT_EQ(header.XpController()->Xp(), 0);
    EXPECT_EQ(header.XpController()->XpForNextLevel(), 35);
    EXPECT_EQ(header.XpController()->GetComponent<XpBarUI>()->XpBar()->FillAmount(), 0);
    EXPECT_EQ(battleUI->GetTransform().Find("Slot1")->RequireComponent<WeaponRealoadPanelUI>()->WeaponType(),
              Weapon::None);
}

}  // namespace
