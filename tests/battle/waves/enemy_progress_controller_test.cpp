/*
 * Plays short levels, written as JSON in each test, and follows when enemies appear, which tier
 * they get and when a level counts as won. A level goes from StartLevel through DataTransfer to
 * the runner, which asks the EnemyFactory for enemies and puts them in its spawn area; the tests
 * read them back through SpawnedEnemies and collect wins from OnLevelComplete. The runner is made
 * inactive, and it must stay so until the level has been handed over. Times are counted from the
 * frame in which StartLevel switches it on.
 */
#include "battle/waves/enemy_progress_controller.h"

#include <fmt/format.h>

#include "app/scenes/scene_fader_controller.h"
#include "battle/enemies/battle_field.h"
#include "battle/level/data_transfer.h"
#include "battle/waves/enemy_factory.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/container.h"
#include "engine/ui/text.h"
#include "screens/menu_ui.h"

namespace {

using engine::Ref;
using engine::Vec3;

/// The enemies' field with a curtain, the hand-over and the HUD, where a runner plays levels written in the test. Its
/// one spawn area is a rectangle of 12 by 4 metres at z = 15.
class EnemyProgressTest : public BattleField {
protected:
    EnemyProgressTest() {
        // The curtain and the menu are bound in the scene's container before the runner is made,
        // so both are there by the time it starts.
        engine::Scenes::CurrentContainer().BindInstance(
            Spawn(
                R"({"name": "Curtain", "components": {"CanvasGroup": {}, "SceneFaderController": {"androidFader": "Look"}},
                "children": [{"name": "Look", "components": {"TestCurtainAnimation": {}}}]})")
                ->RequireComponent<Varnel::SceneFader::SceneFaderController>());
        Spawn(R"({"name": "Transfer", "components": {"DataTransfer": {}}})");
        const Ref<engine::Object> screens = Spawn(R"({"name": "Screens", "components": {"RectTransform": {},
            "Canvas": {}, "MenuUI": {"metaUI": "MetaUI", "battleUI": "BattleUI", "settingsUI": "SettingsUI"}},
            "children": [{"template": "templates/map/meta_ui.json"}, {"template": "templates/hud/battle_ui.json"},
                         {"template": "templates/map/settings_ui.json"}]})");
        menu = screens->RequireComponent<MenuUI>();
        engine::Scenes::CurrentContainer().BindInstance(menu);
        RunFrames();
        runner = MakeRunner(R"(["Area"])");
        // Each event adds an entry, so a level won twice would show as two. The subscription
        // belongs to this runner: a test that assigns another one to the field gets no entries
        // from it.
        runner->OnLevelComplete.Subscribe(engine::Lifetime::Forever(), [this](auto enemy, auto, int level) {
            wins.push_back({enemy, level});
        });
    }

    /// Starts the runner on a level of these waves; its first frame has run on return.
    void StartLevel(const std::string& waves) {
        // The counter gives each call its own file name, beginning with levels/waves_test_1.json.
        const std::string file = fmt::format("levels/waves_test_{}.json", ++levels);
        engine::Content::AddFile(file, R"({"type": "LevelConfig", "Waves": )" + waves + "}");
        // The hand-over comes before SetActive, since the runner begins its level once it is
        // switched on.
        DataTransfer::Instance()->LevelDataTransfer().SetSelectedLevel(engine::Content::Load<LevelConfig>(file), 0);
        runner->GetObject().SetActive(true);
        RunFrames();
    }

    /// A wave of stages of warriors, each written as its amount.
    static std::string Wave(float duration, float rate, std::initializer_list<int> amounts) {
        // Each amount becomes one stage whose tier list holds a single entry with default values.
        // Wave(1, 10, {1, 1}), for example, gives one wave of 1 s with two stages of one enemy
        // each, tried 10 s apart.
        std::string stages;
        for (int amount : amounts) {
            stages +=
                fmt::format(R"({}{{"EnemyAmount": {}, "tierSettings": [{{}}]}})", stages.empty() ? "" : ",", amount);
        }
        return fmt::format(R"({{"WaveDurationInSeconds": {}, "enemySpawnRateInSeconds": {}, "TypeSettings": [{}]}})",
                           duration, rate, stages);
    }

    int Living() const { return static_cast<int>(runner->SpawnedEnemies().size()); }

    Ref<MenuUI> menu;
    Ref<EnemyProgressController> runner;
    std::vector<std::pair<Ref<EnemyController>, int>> wins;
    int levels = 0;

    /// An inactive runner with the factory's shipped table, turned to face the wall, and the area beneath it, which the
    /// turn puts at z = 15.
    Ref<EnemyProgressController> MakeRunner(const std::string& areas) {
        // The doubled braces are fmt's escapes for single ones; the last single pair takes the
        // list of areas. An empty list "[]" gives a runner that has the child object but no area
        // to spawn in.
        const Ref<engine::Object> object = Spawn(fmt::format(R"({{"name": "Runner", "active": false,
            "rotation": [0, 180, 0], "components": {{
                "EnemyFactory": {{"enemyFactoryConfig": "battle/enemy_factory.json"}},
                "EnemyProgressController": {{"enemyLayer": ["Enemy"], "spawnAreas": {}}}}},
            "children": [{{"name": "Area", "position": [0, 0, -15],
                "components": {{"EnemySpawnArea": {{"areaSize": [12, 5, 4]}}}}}}]}})",
                                                             areas));
        return object->RequireComponent<EnemyProgressController>();
    }
};

TEST_F(EnemyProgressTest, WavesStartAtTheirTimesAndOverlapAndEnemiesAppearInTheAreaFacingTheWall) {
    // The first wave tries at 0, 2, 4 and 6 s, and the second starts at 5 s. That makes 3 enemies
    // at 4.9 s, 4 just after 5 s and 5 just after 6 s.
    StartLevel("[" + Wave(5, 2, {4}) + "," + Wave(5, 2, {1}) + "]");
    EXPECT_EQ(Living(), 1) << "the first attempt comes with the wave's start";

    const double started = engine::Clock::Time();
    Advance(4.9f);
    EXPECT_EQ(Living(), 3);
    ASSERT_TRUE(AdvanceUntil([this] { return Living() == 4; }));
    EXPECT_NEAR(engine::Clock::Time() - started, 5, 2.5 * FrameTime) << "the second wave starts 5 s after the first";
    EXPECT_EQ(menu->BattleUI()->GetTransform().Find("WaveText")->RequireComponent<engine::Text>()->GetText(), "Wave 2");

    // Just placed: a frame of walking at most.
    const engine::Transform& newest = runner->SpawnedEnemies().back()->GetTransform();
    // The area is centred on x = 0, z = 15, so its 12 by 4 metres reach from -6 to 6 and from 13
    // to 17. The extra 0.1 allows for the walking.
    EXPECT_GE(newest.Position().x, -6 - 0.1f);
    EXPECT_LE(newest.Position().x, 6 + 0.1f);
    EXPECT_GE(newest.Position().z, 13 - 0.1f);
    EXPECT_LE(newest.Position().z, 17 + 0.1f);
    // The agent stands on the navigation mesh, which lies about 1 mm above the ground, a little more or less by
    // processor.
    EXPECT_NEAR(newest.Position().y, 0, 0.01f);
    // The runner is turned by 180 degrees, so its forward axis points along negative z.
    EXPECT_LT(newest.Forward().z, -0.9f) << "it looks along the runner's forward, toward the wall";

    Advance(1.1f);
    EXPECT_EQ(Living(), 5) << "the first wave's spawner goes on after the second wave has started";
}

TEST_F(EnemyProgressTest, WithoutSpawnAreasTheLevelSaysSoAndSpawnsNothing) {
    // Takes the place of the fixture's runner, which stays inactive because StartLevel switches on
    // the one held in this field.
    runner = MakeRunner("[]");
    StartLevel("[" + Wave(1, 1, {1}) + "]");
    Advance(3);

    EXPECT_EQ(Living(), 0);
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), testing::Contains(testing::HasSubstr("Zero spawn areas")));
}

TEST_F(EnemyProgressTest, AnOccupiedPointCostsAFullIntervalAndLeavesTheCountAlone) {
    // The sphere covers the whole area: a corner lies 6 m to the side, 2 m along and 1 m below its
    // centre, which is about 6.4 m away and within the radius of 7. No random point can therefore
    // miss it.
    const Ref<engine::Object> blocker = Spawn(R"({"layer": "Enemy",
        "components": {"SphereCollider": {"center": [0, 1, 15], "radius": 7}}})");
    // Attempts fall at 0, 2 and 4 s while the blocker stands, and it goes at 4.5 s. Nothing has
    // come by 5.5 s; the attempt at 6 s places the first enemy and the one at 8 s the second.
    StartLevel("[" + Wave(100, 2, {2}) + "]");
    Advance(4.5f);
    EXPECT_EQ(Living(), 0);

    blocker->Destroy();
    Advance(1);
    EXPECT_EQ(Living(), 0) << "the next attempt waits for the interval that began with the last";
    Advance(0.6f);
    EXPECT_EQ(Living(), 1);
    Advance(2);
    EXPECT_EQ(Living(), 2);
    Advance(10);
    // Had the three blocked attempts counted, the stage would have been used up before the blocker
    // went.
    EXPECT_EQ(Living(), 2) << "the stage still places two in all";
}

TEST_F(EnemyProgressTest, EmptyStagesAndStagesWithoutATemplateAreSkippedAtOnce) {
    // With 10 s between attempts, an enemy in the first frame shows that neither of the first two
    // stages cost an interval.
    const std::string wave = R"([{"WaveDurationInSeconds": 50, "enemySpawnRateInSeconds": 10, "TypeSettings": [
        {"EnemyAmount": 0, "tierSettings": [{}]},
        {"EnemyAmount": 3, "EnemyType": "Boss", "tierSettings": [{"EnemyTier": "TYPE_4"}]},
        {"EnemyAmount": 2, "tierSettings": [{"EnemyTier": "None", "AmountInPercetage": 0.5}, {}]}]}])";
    StartLevel(wave);

    EXPECT_EQ(Living(), 1) << "the third stage made its first attempt in the first frame";
    // The message comes once for the stage, not once for each of its three enemies.
    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                testing::Contains(testing::HasSubstr("stage 2: no Boss template")).Times(1));
    // A tier without a template is a warning here, because the stage has another tier to place;
    // the Boss stage has none and logs an error.
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), testing::Contains(testing::HasSubstr("Warrior None")));
}

TEST_F(EnemyProgressTest, RollsThatFindNoTemplatePlaceNothingButTheStageGoesOn) {
    // Half of the rolls find no share, and the other half a tier the table lacks, for the first stage. No table has a
    // row for the tier None, whatever tiers the shipped one holds.
    const std::string wave = R"([{"WaveDurationInSeconds": 50, "enemySpawnRateInSeconds": 0.5, "TypeSettings": [
        {"EnemyAmount": 3, "tierSettings": [{"EnemyTier": "None", "AmountInPercetage": 0.25},
                                            {"AmountInPercetage": 0.25}]}]}])";
    StartLevel(wave);
    // A roll up to 0.25 picks the tier None, one up to 0.5 picks the default tier, and a higher
    // one finds no share, so about a quarter of the attempts place an enemy. At two attempts a
    // second, 40 s leave ample room for three successes.
    Advance(40);

    // Reaching the full amount shows that rolls without a result are not taken off the stage's
    // count.
    EXPECT_EQ(Living(), 3);
    for (const Ref<EnemyController>& enemy : runner->SpawnedEnemies()) EXPECT_EQ(enemy->EnemyTier(), EnemyTier::TYPE_1);
}

TEST_F(EnemyProgressTest, TheTierRollTakesTheSharesInListOrder) {
    struct Case {
        std::vector<float> shares;
        float low, high;  ///< Where the roll lies.
        EnemyTier expected;
    };
    // The shares are added up in list order until they reach the roll. With {0.5, 0.5} a roll of
    // 0.7 passes the first sum of 0.5 and stops at 1. With {0.3, 0.3} the sums end at 0.6, so a
    // roll of 0.8 finds nothing and gives None. In the last row a share of 0 is passed over even
    // by the lowest rolls.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, 0.45f, 0.5f, EnemyTier::TYPE_1},
        {{0.5f, 0.5f}, 0.65f, 0.75f, EnemyTier::TYPE_2},
        {{0.3f, 0.3f}, 0.75f, 0.85f, EnemyTier::None},
        {{0.f, 1.f}, 0.f, 0.05f, EnemyTier::TYPE_2},
    };
    for (const Case& row : cases) {
        LevelConfig::EnemySettings settings;
        for (size_t i = 0; i < row.shares.size(); ++i) {
            // The position in the list is also the tier's number: the first share belongs to
            // TYPE_1 and the second to TYPE_2.
            settings.tierSettings.push_back({static_cast<EnemyTier>(i), row.shares[i]});
        }
        // Moves the game's stream on until its next number lies where the row wants it.
        while (true) {
            // This is a copy of the stream, so drawing from it shows the coming number without
            // using it up. When the number fits, the game's own stream still has it ready for
            // GetEnemyTier; otherwise one number is dropped from the real stream and the search
            // goes on.
            engine::RandomStream next = engine::Random();
            const float roll = next.Value();
            if (roll >= row.low && roll <= row.high) break;
            (void)engine::Random().Value();
        }
        EnemyInfo info;
        EXPECT_EQ(runner->GetEnemyTier(settings, info).enemyTier, row.expected)
            << row.shares[0] << ", " << row.shares[1] << " rolled in " << row.low << ".." << row.high;
    }
}

TEST_F(EnemyProgressTest, APauseHoldsAttemptsAndWaveStartsButNotTheWavesDuration) {
    // The pause lasts from 0.5 s to 10.5 s, across the second attempt at 1 s and the second wave's
    // start at 5 s. The first wave's 5 s run out during the pause, so on resuming both the held
    // enemy and the second wave's enemy are due, and the count goes from 1 to 3.
    StartLevel("[" + Wave(5, 1, {2}) + "," + Wave(5, 1, {1}) + "]");
    Advance(0.5f);
    pause->SetPause(true);
    Advance(10);
    EXPECT_EQ(Living(), 1) << "no attempt while paused";

    pause->SetPause(false);
    const double resumed = engine::Clock::Time();
    ASSERT_TRUE(AdvanceUntil([this] { return Living() == 3; }, 1));
    EXPECT_LE(engine::Clock::Time() - resumed, 0.5 + 2 * FrameTime)
        << "the held wave starts within half a second of the end, and the held stage goes on";
}

TEST_F(EnemyProgressTest, TheLastDeathAfterTheLastWaveStartsWinsOnceEvenWithEnemiesStillToCome) {
    // The only wave is also the last, so it has started from the first frame on, while its second
    // stage waits 10 s for its turn.
    StartLevel("[" + Wave(1, 10, {1, 1}) + "]");
    ASSERT_EQ(Living(), 1);
    const Ref<EnemyController> first = runner->SpawnedEnemies().front();
    first->Kill();

    // No frame runs between the kill and this check, so the win is announced within Kill itself.
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].first, first);
    // The level was handed over with the number 0; the event and Level() both give 1 after the
    // win.
    EXPECT_EQ(wins[0].second, 1);
    EXPECT_EQ(runner->Level(), 1);

    Advance(10.1f);
    ASSERT_EQ(Living(), 1) << "the second stage still places its enemy";
    runner->SpawnedEnemies().front()->Kill();
    EXPECT_EQ(Living(), 0);
    // The second death leaves the field empty again, the same condition that won before, yet it
    // neither raises the event nor moves the level on.
    EXPECT_EQ(wins.size(), 1u) << "a level pays once";
    EXPECT_EQ(runner->Level(), 1);
}

TEST_F(EnemyProgressTest, DeathsBeforeTheLastWaveStartsDoNotWin) {
    StartLevel("[" + Wave(3, 1, {1}) + "," + Wave(3, 1, {1}) + "]");
    // This empties the field while the second wave is still to start at 3 s, so an empty field
    // alone is not enough to win.
    runner->SpawnedEnemies().front()->Kill();
    EXPECT_TRUE(wins.empty());
    Advance(3.05f);
    runner->SpawnedEnemies().front()->Kill();
    EXPECT_EQ(wins.size(), 1u);
}

TEST_F(EnemyProgressTest, TheFactoryMakesTheTemplateOfATypeAndTierAndNothingForAMissingRow) {
    // The first Warrior row holds TYPE_2 twice, and a second Warrior row holds the default tier.
    // This tells apart a lookup that stops at the first match from one that searches on.
    engine::Content::AddFile("battle/factory_test.json", R"({"type": "EnemyFactoryConfig", "enemies": [
        {"enemyType": "Warrior", "tiers": [{"enemyTier": "TYPE_2", "enemyTierPrefab": "templates/enemies/spitter.json"},
                                           {"enemyTier": "TYPE_2", "enemyTierPrefab": "templates/enemies/warrior.json"}]},
        {"enemyType": "Warrior", "tiers": [{"enemyTierPrefab": "templates/enemies/warrior.json"}]}]})");
    const Ref<EnemyFactory> factory =
        Spawn(R"({"components": {"EnemyFactory": {"enemyFactoryConfig": "battle/factory_test.json"}}})")
            ->RequireComponent<EnemyFactory>();
    const Ref<engine::Object> parent = Spawn(R"({"name": "Parent", "position": [2, 0, 0]})");

    const Ref<EnemyController> made = factory->CreateEnemy(EnemyType::Warrior, EnemyTier::TYPE_2, Vec3(1, 0, 20),
                                                           engine::FromEuler({0, 180, 0}), parent->GetTransform());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->EnemyTier(), EnemyTier::TYPE_2) << "the first row of the tier, the spitter, wins";
    EXPECT_EQ(made->GetTransform().Parent(), Ref<engine::Transform>(parent->GetTransform()));
    // The position is given in world space: the parent stands at x = 2, and the enemy still ends
    // at x = 1, not 3.
    EXPECT_THAT(made->GetTransform().Position(), IsNear(Vec3(1, 0, 20)));
    EXPECT_LT(made->GetTransform().Forward().z, -0.9f);
    RunFrames(2);  // It takes its services from the scene, and walks.

    EXPECT_FALSE(factory->CreateEnemy(EnemyType::Warrior, EnemyTier::TYPE_1, Vec3(0), engine::NoRotation, {}))
        << "only the first row of a type is looked in";
    // No row has this type, so the lookup gives an empty reference instead of failing.
    EXPECT_FALSE(factory->GetEnemyPrefab({.enemyType = EnemyType::Explosive}));
}

}  // namespace
