/*
 * Drives the experience controller inside the real HUD: a kill is raised as the static enemy-died
 * event, the controller adds its experience, and the tests read back the experience, the next
 * threshold, the bar's fill and the number of level-ups. The HUD has to be shown and given frames
 * before kills count, and that first start is also when the balance is read. The expected numbers
 * follow from a first threshold of 35 that grows by 1.5 and is cut to a whole number.
 */
#include "battle/xp/xp_controller.h"

#include <cmath>
#include <limits>

#include "battle/hud/battle_ui.h"
#include "battle/level/ui_provider.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "support/engine_test.h"

namespace {

/// The shipped HUD on a canvas, its content still off as it is at boot.
class XpControllerTest : public EngineTest {
protected:
    XpControllerTest() { SpawnHud(); }

    // Also called again after a relaunch, when it points `battleUI` and `xp` at the new HUD.
    // `levelUps` is not reset and goes on counting.
    void SpawnHud() {
        battleUI = Spawn(R"({ "name": "Screens", "components": { "RectTransform": {}, "Canvas": {} },
                              "children": [{ "template": "templates/hud/battle_ui.json" }] })")
                       ->GetTransform()
                       .Find("BattleUI")
                       ->RequireComponent<BattleUI>();
        xp = battleUI->HeaderUI()->XpController();
        xp->OnLevelUp.Subscribe(engine::Lifetime::Forever(), [this] { ++levelUps; });
    }

    /// Shows the HUD, as the map's battle start does, and lets the controller start.
    void StartBattle() {
        battleUI->Show();
        RunFrames();
    }

    static void Kill(int experience) { UIProvider::OnEnemyDied().Raise(experience); }
    float Bar() const { return xp->GetComponent<XpBarUI>()->XpBar()->FillAmount(); }
    static RemoteGameConfig& Balance() { return CorvaskSpace::CorvaskManager::Statics().remoteConfig; }

    engine::Ref<BattleUI> battleUI;
    engine::Ref<XpController> xp;
    int levelUps = 0;
};

TEST_F(XpControllerTest, KillsFillTheBarAndEachLevelUpCarriesTheSurplusOver) {
    StartBattle();
    Kill(20);
    EXPECT_EQ(levelUps, 0);
    EXPECT_FLOAT_EQ(Bar(), 20.f / 35);
    Kill(20);

    // 20 + 20 = 40 passes 35 and leaves 5; the next threshold is 35 * 1.5 = 52.5, cut to 52.
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(xp->Xp(), 5);
    EXPECT_EQ(xp->XpForNextLevel(), 52);
    EXPECT_FLOAT_EQ(Bar(), 5.f / 52);
}

TEST_F(XpControllerTest, AKillRaisesOneLevelAtMostAndTheNextKillRaisesTheRest) {
    StartBattle();
    Kill(100);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(xp->Xp(), 65);
    EXPECT_EQ(xp->XpForNextLevel(), 52);
    EXPECT_EQ(Bar(), 1) << "over-full shows full";

    // The 65 left over already exceeds 52, but only a kill triggers the check, even one worth
    // nothing: 65 - 52 = 13, and 52 * 1.5 = 78.
    Kill(0);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(xp->Xp(), 13);
    EXPECT_EQ(xp->XpForNextLevel(), 78);
}

TEST_F(XpControllerTest, ThresholdsGrowByTheBuiltInFactorTruncated) {
    StartBattle();
    // Each step starts from the truncated value before it: 78 * 1.5 = 117, whereas 35 * 1.5 cubed
    // without truncation would give 118. Reaching a threshold exactly is enough to level up and
    // leaves 0.
    const int64_t thresholds[] = {35, 52, 78, 117, 175, 262, 393, 589, 883, 1324, 1986};
    for (const int64_t threshold : thresholds) {
        ASSERT_EQ(xp->XpForNextLevel(), threshold);
        Kill(static_cast<int>(threshold));
        EXPECT_EQ(xp->Xp(), 0);
    }
    EXPECT_EQ(levelUps, 11);
}

TEST_F(XpControllerTest, TheBalanceIsTakenAtTheFirstStartAndValuesBelowOneGiveWayToTheBuiltInOnes) {
    struct Case {
        int first;
        float growth;
        int64_t firstThreshold, secondThreshold;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two values are replaced independently: {0, 2} gives 35 and then 70, {10, 0.5} gives 10
    // and then 15. Exactly 1 is still accepted. NaN is not less than 1 in a comparison, yet it
    // must give way too.
    const Case cases[] = {
        {10, 2, 10, 20}, {1, 1, 1, 1}, {0, 2, 35, 70}, {-5, 2, 35, 70}, {10, 0.5f, 10, 15}, {10, nan, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.growth);
        Relaunch();
        Balance().FirstLevelXpAmount = c.first;
        Balance().XpMultiplierForNextLevel = c.growth;
        SpawnHud();
        StartBattle();
        // A balance that arrives later does not reach the running controller.
        Balance().FirstLevelXpAmount = 500;
        Balance().XpMultiplierForNextLevel = 3;

        EXPECT_EQ(xp->XpForNextLevel(), c.firstThreshold);
        Kill(static_cast<int>(c.firstThreshold));
        EXPECT_EQ(xp->XpForNextLevel(), c.secondThreshold);
        // The reset returns to the first threshold taken at the start, not to the 500 written
        // since.
        xp->SerDefaultParams();
        EXPECT_EQ(xp->XpForNextLevel(), c.firstThreshold);
    }
}

TEST_F(XpControllerTest, KillsCountOnlyWhileTheHudIsShown) {
    Kill(50);
    StartBattle();
    EXPECT_EQ(xp->Xp(), 0) << "before the first battle";

    Kill(10);
    battleUI->Hide();
    Kill(50);
    battleUI->Show();
    EXPECT_EQ(xp->Xp(), 10);
    EXPECT_EQ(levelUps, 0);
    Kill(10);
    // The 50 raised while hidden is lost, not saved up. A second subscription left over from
    // showing the HUD again would count this kill twice and give 30.
    EXPECT_EQ(xp->Xp(), 20) << "listening again";
}

TEST_F(XpControllerTest, ANewLevelEmptiesTheBarAndGoesBackToTheFirstThreshold) {
    StartBattle();
    Kill(40);
    Kill(60);
    ASSERT_EQ(levelUps, 2);

    xp->SerDefaultParams();

    EXPECT_EQ(xp->Xp(), 0);
    EXPECT_EQ(xp->XpForNextLevel(), 35);
    EXPECT_EQ(Bar(), 0);
    // The reset itself does not raise a level-up.
    EXPECT_EQ(levelUps, 2);
    Kill(35);
    EXPECT_EQ(xp->XpForNextLevel(), 52) << "the growth stays";
}

}  // namespace
