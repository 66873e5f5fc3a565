/*
 * Plays the full game from boot to the end of the first battle and checks what the lose and win
 * screens do to coins, progress, pause and scene. Each test first boots into the battle, which
 * also fetches the menu, pause controller and wall, and then loses by knocking down the wall or
 * wins through the level's completion event. The tests step through the local advertisements by
 * hand.
 */
#include "app/launch.h"
#include "app/saves/i_save_load_system.h"
#include "battle/enemies/wall.h"
#include "battle/pause/pause_controller.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/container.h"
#include "engine/ui/event_system.h"
#include "platform/local/placeholder_ads.h"
#include "platform/service.h"
#include "publisher_sdk/facade/corvask.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "screens/end/shard_reward_controller_ui.h"
#include "screens/menu_ui.h"
#include "support/engine_test.h"

namespace {

using engine::Scenes;

/// The whole game on the shipped content, with placeholder advertisements that the test steers, played from the boot
/// into the first mission.
class EndScreensGameTest : public EngineTest {
protected:
    EndScreensGameTest() {
        // The publisher's start needs the game's identifier before it loads advertisements.
        settings.buildSettings["PARAPET_GAME_ID"] = "parapet";
        Relaunch();
        // Goes in after the relaunch and before LaunchGame, so that the game starts with it; the
        // service owns it and ads merely points to it.
        auto made = std::make_unique<platform::PlaceholderAds>();
        ads = made.get();
        platform::Service<platform::AdMediation>::Install(std::move(made));
    }

    // A failed ASSERT returns from this helper alone and can leave the references below unset, so
    // later failures may just follow from the first.
    void BootIntoTheBattle() {
        LaunchGame(*launch);
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
        Tap("BattleButton");
        ASSERT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == "battle"; }));
        RunFrames(2);
        // Looked up once the battle scene is current; the tests go on using menu and pause after
        // the map has opened.
        menu = engine::FindComponent<MenuUI>();
        pause = engine::FindComponent<PauseController>();
        wall = engine::FindComponent<Wall>();
        // The first rewarded advertisement takes a while to load after the start.
        ASSERT_TRUE(AdvanceUntil([] { return Corvask::RewardedAvailable(CorvaskConfig::REW_REVIVE); }, 30));
    }

    /// Knocks the wall down and waits until the lose screen can be tapped.
    void LoseTheBattle() {
        // Far beyond the wall's full 1000, so a single hit brings it down.
        wall->TakeDamage(100000, {});
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("LoseContinueButton"); }, 3));
    }

    // Resolved anew at each call, as the tests move between scenes.
    static SaveLoadSystem::SaveData& Game() {
        return *Scenes::CurrentContainer().Resolve<SaveLoadSystem::ISaveLoadSystem>()->Data();
    }

    platform::PlaceholderAds* ads = nullptr;
    engine::Ref<MenuUI> menu;
    engine::Ref<PauseController> pause;
    engine::Ref<Wall> wall;
};

TEST_F(EndScreensGameTest, LeavingALostBattlePaysTheConsolationAndOpensTheMapWithTheBattleScreensHidden) {
    BootIntoTheBattle();
    LoseTheBattle();
    EXPECT_TRUE(pause->IsPause());

    Tap("LoseContinueButton");

    EXPECT_EQ(Scenes::CurrentName(), "map");
    EXPECT_FALSE(menu->LoseUI()->IsShown()) << "the map hides the battle's screens as it starts";
    EXPECT_FALSE(engine::FindObject("BattleUI")->GetTransform().Find("Content")->GetObject().IsActiveSelf());
    // The game starts with no coins, so 100 is the consolation alone; a lost level adds nothing to
    // the completed ones.
    EXPECT_EQ(Game().Resources.Coins, 100);
    EXPECT_EQ(Game().Progress.CompleteLevels, 0);
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
    EXPECT_TRUE(pause->IsPause()) << "the map's battle button clears the pause";
}

TEST_F(EndScreensGameTest, ARevivePaidForRestoresTheWallAndResumesTheBattleUntilTheNextFall) {
    BootIntoTheBattle();
    LoseTheBattle();

    Tap("ReviveButton");
    ASSERT_TRUE(ads->ShownCard());
    EXPECT_EQ(ads->ShownCard()->placement, "rew_revive");
    // The reward is due once the countdown has run out; closing 0.2 s after that point counts as a
    // full view.
    Advance(ads->countdownSeconds + 0.2f);
    Tap("CloseAdButton");

    EXPECT_EQ(wall->WallHealth(), 1000);
    EXPECT_FALSE(pause->IsPause());
    // The battle has already resumed here, while the lose screen has up to a second to disappear.
    ASSERT_TRUE(AdvanceUntil([this] { return !menu->LoseUI()->IsShown(); }, 1));
    EXPECT_EQ(Game().Resources.Coins, 0);

    LoseTheBattle();
    EXPECT_TRUE(pause->IsPause()) << "the wall falls again after the revive";
}

TEST_F(EndScreensGameTest, AReviveUnderAnotherScreenThatHoldsTheBattleLeavesItPaused) {
    BootIntoTheBattle();
    // A screen that pauses the battle as the buff cards do, dealt before the wall fell.
    const engine::Ref<engine::Object> cards =
        engine::Instantiate(Template(R"({"name": "Cards", "components": {"RectTransform": {}, "CanvasGroup": {},
            "BaseEndScreenUI": {"content": "Content", "hideOnInit": true}},
            "children": [{"name": "Content", "components": {"RectTransform": {}}}]})"),
                            {.parent = menu->GetTransform()});
    RunFrames();
    // The cards are open and the battle is paused before the wall falls, so the revive finds
    // another screen still shown.
    cards->RequireComponent<Varnel::UI::BaseEndScreenUI>()->Show();
    pause->SetPause(true);
    LoseTheBattle();

    Tap("ReviveButton");
    Advance(ads->countdownSeconds + 0.2f);
    Tap("CloseAdButton");

    EXPECT_EQ(wall->WallHealth(), 1000);
    EXPECT_TRUE(pause->IsPause()) << "the other screen resumes the battle when it closes";
}

TEST_F(EndScreensGameTest, AReviveWithoutAnAdvertisementOrClosedEarlyLeavesTheLoseScreenOpen) {
    BootIntoTheBattle();
    LoseTheBattle();

    Tap("ReviveButton");
    ASSERT_TRUE(ads->ShownCard());
    // Stops short of the countdown, so the close earns nothing and the wall stays at 0.
    Advance(1);
    Tap("CloseAdButton");  // before the reward
    EXPECT_EQ(wall->WallHealth(), 0);

    ads->failLoads = true;
    Advance(1);  // the next advertisement has not come
    Tap("ReviveButton");
    EXPECT_FALSE(ads->ShownCard());

    EXPECT_TRUE(pause->IsPause());
    EXPECT_TRUE(CanTap("LoseContinueButton"));
    EXPECT_TRUE(CanTap("ReviveButton")) << "it can be pressed again";
}

TEST_F(EndScreensGameTest, AWonBattleShowsItsRewardsAndItsContinueClearsTheCardsAndOpensTheMap) {
    BootIntoTheBattle();
    const engine::Ref<EnemyProgressController> runner = engine::FindComponent<EnemyProgressController>();
    // Raises the completion event directly instead of fighting through the waves.
    runner->OnLevelComplete.Raise({}, runner->RunningLevel(), runner->Level() + 1);  // as its last enemy's death does
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("WinContinueButton"); }, 4));
    const ShardRewardControllerUI& cards = *menu->WinUI()->ShardRewardControllerUI();
    EXPECT_EQ(cards.ShardUis().size(), runner->RunningLevel()->ShardRewards.size());
    // Read before the continue: the win has paid its reward by now, and the same balance
    // afterwards shows that it is paid once.
    const int coins = Game().Resources.Coins;
    EXPECT_EQ(coins, runner->RunningLevel()->CurrencyReward);

    Tap("WinContinueButton");

    // The reference into the menu is still good here, as the menu outlives the battle scene.
    EXPECT_TRUE(cards.ShardUis().empty());
    EXPECT_EQ(Scenes::CurrentName(), "map");
    EXPECT_FALSE(menu->WinUI()->IsShown());
    EXPECT_EQ(Game().Resources.Coins, coins) << "the continue pays nothing more";
    EXPECT_EQ(Game().Progress.CompleteLevels, 1);
    EXPECT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
}

}  // namespace
