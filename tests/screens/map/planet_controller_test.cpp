/*
 * Runs the map's planet with five test regions, a save, the menu screens, a pause controller and a
 * test curtain. StartMap writes the progress and the win flag first and spawns the planet
 * afterwards, because the planet reads both when it starts. The tests then press buttons, advance
 * the clock and read the caption, the planet's rotation, the regions' fill masks and the list of
 * pulsing regions. Mission numbers keep growing while the regions repeat every five, and many of
 * the expected values come from that. The last two tests follow the battle button through the
 * curtain to the handover and the scene change.
 */
#include "screens/map/planet_controller.h"

#include <fmt/format.h>

#include "app/saves/save_load_system_binary_file.h"
#include "app/scenes/test_curtain.h"
#include "battle/level/data_transfer.h"
#include "battle/pause/pause_controller.h"
#include "screens/map/meta_ui.h"
#include "screens/menu_ui.h"

namespace {

using SaveLoadSystem::ISaveLoadSystem;

constexpr int Regions = 5;

/// The planet's turn that shows region `index` of the test planet.
engine::Vec3 TurnOf(int index) {
    // Five regions share the full circle, 360 / 5 = 72 degrees each, so region 2 is shown at a yaw
    // of 144.
    return {10, 72.f * static_cast<float>(index), 0};
}

class PlanetControllerTest : public CurtainTest {
protected:
    PlanetControllerTest() {
        engine::Container& application = engine::Scenes::CurrentContainer();
        application.Bind<ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>();
        saves = application.Resolve<ISaveLoadSystem>();
        const engine::Ref<engine::Object> screens = Spawn(R"({
            "name": "Screens", "components": { "RectTransform": {}, "Canvas": {}, "MenuUI": { "metaUI": "MetaUI", "battleUI": "BattleUI", "settingsUI": "SettingsUI" } },
            "children": [{ "template": "templates/map/meta_ui.json" }, { "template": "templates/hud/battle_ui.json" },
                         { "template": "templates/map/settings_ui.json" }]
        })");
        // The screens, the pause controller and the data transfer have to outlive the scene change
        // made by the battle button, since the container and the tests go on using them.
        screens->KeepAcrossScenes();
        metaUI = screens->GetTransform().Find("MetaUI")->RequireComponent<MetaUI>();
        application.BindInstance(screens->RequireComponent<MenuUI>());
        application.BindInstance(curtain.controller);
        const engine::Ref<engine::Object> paused =
            Spawn(R"({ "name": "Pause", "components": { "PauseController": {} } })");
        paused->KeepAcrossScenes();
        pause = paused->RequireComponent<PauseController>();
        application.BindInstance(pause);
        const engine::Ref<engine::Object> transfer =
            Spawn(R"({ "name": "Transfer", "components": { "DataTransfer": {} } })");
        transfer->KeepAcrossScenes();
        RunFrames();
        // The curtain must be down before a test begins, because a battle press is dropped while
        // it is up.
        curtain.controller->HideImmediately();
    }

    /// A planet of five regions, each with one level whose coin reward is its 1-based number.
    void StartMap(int completeLevels, bool won = false) {
        // Tests may start the map repeatedly. The old planet is removed and given a frame to go,
        // so that two planets do not answer the same buttons.
        if (planet) {
            planet->GetObject().Destroy();
            RunFrames();
        }
        saves->Initialize();
        saves->Data()->Progress.CompleteLevels = completeLevels;
        saves->SaveGame();
        DataTransfer::Instance()->LevelDataTransfer().SetCompleteLevel(won);
        std::string regions, names;
        for (int i = 0; i < Regions; ++i) {
            const engine::Vec3 turn = TurnOf(i);
            // The region's yaw is the negative of its target turn, so turning the planet by that
            // target brings it to the front: R1 lies at -72 and is shown by +72. The doubled
            // braces are literal braces to fmt.
            regions += fmt::format(R"({}{{ "name": "R{}", "rotation": [90, {}, 0], "components": {{
                "MeshRenderer": {{ "mesh": "models/planet_region_ember.json", "material": "models/planet_region_material.json" }},
                "RegionController": {{ "regionTranform": ".", "meshRenderer": ".", "targetPlanetRotation": [{}, {}, 0],
                                      "levels": [{{ "CurrencyReward": {} }}] }} }} }})",
                                   i ? "," : "", i, -turn.y, turn.x, turn.y, i + 1);
            names += fmt::format(R"({}"R{}")", i ? "," : "", i);
        }
        planet =
            Spawn(R"({ "name": "Planet", "components": { "PlanetController": { "planetTransform": ".", "regions": [)" +
                  names + "] } }, \"children\": [" + regions + "] }")
                ->RequireComponent<PlanetController>();
        RunFrames();
    }

    RegionController& Region(int index) const {
        return *planet->GetTransform().Find(fmt::format("R{}", index))->RequireComponent<RegionController>();
    }
    // The region's fill as its material holds it, from 0 for empty to 1 for full.
    float Mask(int index) const {
        return Region(index).RequireComponent<engine::MeshRenderer>()->GetMaterial()->GetFloat(
            RegionController::RegionMask);
    }
    // Returns every pulsing region, so comparing with a one-element list also proves that no other
    // region pulses.
    std::vector<int> Pulsing() const {
        std::vector<int> pulsing;
        for (int i = 0; i < Regions; ++i) {
            if (Region(i).IsPulsing()) pulsing.push_back(i);
        }
        return pulsing;
    }
    bool FacesRegion(int index) const {
        const engine::Quat turn = planet->GetTransform().Rotation();
        // A quaternion and its negative describe the same rotation, hence the absolute value. The
        // limit allows about 1.6 degrees of difference.
        return std::abs(glm::dot(turn, engine::FromEuler(TurnOf(index)))) > 0.9999f;
    }
    std::string Caption() const {
        return metaUI->GetTransform().Find("MissionText")->RequireComponent<engine::Text>()->GetText();
    }
    void Press(std::string_view button) const {
        metaUI->GetTransform().Find(button)->RequireComponent<engine::Button>()->OnClick.Raise();
    }

    // Initialised before the constructor's body runs, which binds its controller.
    TestCurtain curtain = SpawnTestCurtain();
    engine::Ref<ISaveLoadSystem> saves;
    engine::Ref<PauseController> pause;
    engine::Ref<MetaUI> metaUI;
    engine::Ref<PlanetController> planet;
};

TEST_F(PlanetControllerTest, AFreshSaveShowsTheFirstMissionAndStepsNowhere) {
    // Hidden first, so that the check after the start proves that the map shows the screens
    // itself.
    metaUI->Hide();
    StartMap(0);
    EXPECT_TRUE(metaUI->GetTransform().Find("Content")->GetObject().IsActiveSelf()) << "the map shows its screens";
    EXPECT_EQ(Caption(), "Mission 1");
    Press("NextButton");
    Press("PreviousButton");
    EXPECT_EQ(Caption(), "Mission 1");

    Advance(0.35f);
    EXPECT_TRUE(FacesRegion(0));
    EXPECT_EQ(Pulsing(), std::vector<int>{0});
    EXPECT_EQ(Mask(0), 0) << "nothing is complete";
}

TEST_F(PlanetControllerTest, AWonMissionFillsItsRegionThenTheMapTurnsToTheNextOne) {
    struct Case {
        // With n completed missions the finished region is (n - 1) % 5, the next one is n % 5 and
        // the caption reads n + 1. For n = 5 that gives region 4, region 0 and "Mission 6".
        int completeLevels, finished, next;
        std::string caption;
    };
    const Case cases[] = {
        {1, 0, 1, "Mission 2"},
        {3, 2, 3, "Mission 4"},  // also after a replay of an older mission, which leaves the count as it was
        {5, 4, 0, "Mission 6"},  // the last region, then round again
        {6, 0, 1, "Mission 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        StartMap(c.completeLevels, true);
        // The caption already names the next mission while the planet still has to turn to the
        // finished one.
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_FALSE(DataTransfer::Instance()->LevelDataTransfer().CompleteLevel()) << "the map clears the flag";
        Advance(0.35f);
        EXPECT_TRUE(FacesRegion(c.finished));
        EXPECT_EQ(Pulsing(), std::vector<int>{c.finished});
        EXPECT_GT(Mask(c.finished), 0);
        EXPECT_LT(Mask(c.finished), 0.5f) << "it fills again from empty";
        // The fill has ended by 2.05 seconds and the pulse with it. The turn to the next region
        // follows, so that region is checked at 2.4.
        Advance(1.7f);
        EXPECT_EQ(Mask(c.finished), 1);
        EXPECT_TRUE(Pulsing().empty());
        Advance(0.35f);
        EXPECT_TRUE(FacesRegion(c.next));
        EXPECT_EQ(Pulsing(), std::vector<int>{c.next});
    }
}

TEST_F(PlanetControllerTest, TheRegionsOfCompletedMissionsStartFull) {
    StartMap(2);
    EXPECT_EQ(Mask(0), 1);
    EXPECT_EQ(Mask(1), 1);
    EXPECT_EQ(Mask(2), 0);
    // More completed missions than regions: all five count as full, not just the two reached in
    // the second round.
    StartMap(7);
    for (int i = 0; i < Regions; ++i) EXPECT_EQ(Mask(i), 1) << i;
}

TEST_F(PlanetControllerTest, AWinFlagWithNothingCompletedOnlyFocusesTheFirstMission) {
    // With a count of 0 there is no finished mission, as the index before it would be -1. The flag
    // is still cleared, but no region fills.
    StartMap(0, true);
    EXPECT_FALSE(DataTransfer::Instance()->LevelDataTransfer().CompleteLevel());
    Advance(1);
    EXPECT_EQ(Mask(0), 0);
    EXPECT_TRUE(FacesRegion(0));
    EXPECT_EQ(Pulsing(), std::vector<int>{0});
}

TEST_F(PlanetControllerTest, StepsTestTheUnlockUnwrappedAndShowTheMissionWrapped) {
    // The map opens on index 7, "Mission 8". Next would be 8, which is locked, although wrapped to
    // 3 it would pass. Previous gives 6, which wraps to 1 and shows "Mission 2", and stepping goes
    // on from the wrapped index. That is why the map later stops at "Mission 1" going back, and
    // why the last step, from 4 to the unlocked 5, shows "Mission 1" again.
    StartMap(7);
    std::vector<std::string> captions{Caption()};
    for (const char* button : {"NextButton", "PreviousButton", "PreviousButton", "PreviousButton", "NextButton",
                               "NextButton", "NextButton", "NextButton", "NextButton"}) {
        Press(button);
        captions.push_back(Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Mission 8", "Mission 8", "Mission 2", "Mission 1", "Mission 1",
                                                  "Mission 2", "Mission 3", "Mission 4", "Mission 5", "Mission 1"}));
}

TEST_F(PlanetControllerTest, FastSteppingLeavesOnlyTheChosenRegionPulsing) {
    StartMap(4);
    Advance(0.35f);
    for (int step = 0; step < 3; ++step) {
        Press("PreviousButton");
        // Two frames between presses, so a new step can arrive while the planet is still turning
        // for the last one. Three steps back from index 4 end at index 1, "Mission 2".
        RunFrames(2);
    }
    Advance(0.5f);
    EXPECT_EQ(Caption(), "Mission 2");
    EXPECT_TRUE(FacesRegion(1));
    EXPECT_EQ(Pulsing(), std::vector<int>{1});
}

TEST_F(PlanetControllerTest, TheBattleButtonHandsTheMissionOverOnceTheScreenIsCoveredAndStartsOneBattle) {
    StartMap(5);
    // Left on as an end screen would leave it, so that the test can see the battle's start release
    // it.
    pause->SetPause(true);
    int resumes = 0;
    pause->OnPauseEnd.Subscribe(engine::Lifetime::Forever(), [&resumes] { ++resumes; });
    Press("BattleButton");
    Press("BattleButton");
    ASSERT_EQ(curtain.look->shows.size(), 2u) << "each press asks the curtain";
    EXPECT_FALSE(DataTransfer::Instance()->LevelDataTransfer().SelectedLevel()) << "nothing before it covers";

    // Both covers finish, but the first one does the handover and the second must find the battle
    // already started.
    curtain.look->FinishShow(0);
    curtain.look->FinishShow(1);
    const DataTransfer::LevelData& handed = DataTransfer::Instance()->LevelDataTransfer();
    ASSERT_TRUE(handed.SelectedLevel());
    // The region index wraps, 5 % 5 = 0, and region 0 carries reward 1. The level number passed
    // along stays unwrapped at 5.
    EXPECT_EQ(handed.SelectedLevel()->CurrencyReward, 1) << "mission 5 plays region 0";
    EXPECT_EQ(handed.Level(), 5);
    EXPECT_FALSE(metaUI->GetTransform().Find("Content")->GetObject().IsActiveSelf());
    EXPECT_TRUE(engine::FindObject("BattleUI")->GetTransform().Find("Content")->GetObject().IsActiveSelf())
        << "the battle's HUD shows";
    EXPECT_FALSE(pause->IsPause()) << "the pause that an end screen left is over";
    EXPECT_EQ(resumes, 1) << "one start";
    RunFrames();
    EXPECT_EQ(engine::Scenes::CurrentBuildIndex(), 2);

    // A third curtain callback, after the map is gone, starts nothing either.
    const engine::Ref<engine::Object> marker = engine::Object::Create("InBattle");
    curtain.look->FinishShow(1);
    RunFrames(2);
    EXPECT_TRUE(marker) << "the battle was not loaded again";
}

TEST_F(PlanetControllerTest, ThePressIsDroppedWhileTheCurtainIsUp) {
    StartMap(0);
    curtain.controller->ShowImmediately();
    Press("BattleButton");
    // Covering immediately adds no entry to this list, so an empty list means that the press asked
    // the curtain for nothing.
    EXPECT_TRUE(curtain.look->shows.empty());
    RunFrames(2);
    EXPECT_EQ(engine::Scenes::CurrentBuildIndex(), engine::Scenes::NoBuildIndex);
}

}  // namespace
