/*
 * Feeds the quality controller frames of a fixed length and checks the preset it settles on, the
 * engine settings it applies and the level it saves. The controller starts from the saved level,
 * averages the frame rate over a window of seconds and steps down when the average is too far
 * below its target. The engine's quality level and the save record outlive a single controller, so
 * tests that spawn several destroy each one and set the saved state they need. The last fixture
 * runs the whole game to see the level carried over into the next launch.
 */
#include "services/quality/adaptive_performance_controller.h"

#include "app/launch.h"
#include "app/shell_test.h"
#include "engine/render/quality_settings.h"

namespace {

using engine::QualitySettings;
using Varnel::Perfomance::AdaptivePerformanceController;

/// The controller on its own, beside the application's save system and scene loader.
class AdaptivePerformanceControllerTest : public ShellTest {
protected:
    // Binding both in the current scene lets a spawned controller share the save record and the
    // loader whose events the tests raise.
    AdaptivePerformanceControllerTest() {
        engine::Container& scene = engine::Scenes::CurrentContainer();
        scene.BindInstance(saves);
        scene.BindInstance(container->Resolve<SceneLoader>());
    }

    /// Presets high 2, medium 1 and low 0 unless `presets` says otherwise; the target is 48 frames a second.
    engine::Ref<AdaptivePerformanceController> SpawnController(const std::string& windows = "[1]",
                                                               const std::string& presets = "") {
        // `windows` is an array of window lengths in seconds. `presets` is appended after the
        // defaults, so it has to start with a comma, and the tests count on a repeated key there
        // replacing the earlier one.
        const std::string json = fmt::format(R"({{"name": "Quality", "components": {{"AdaptivePerformanceController": {{
            "targetFPS": 48, "checkFPSPause": {},
            "highQualityPreset": {{"qualityLevel": 2}},
            "mediumQualityPreset": {{"qualityLevel": 1, "screenResolutionPercent": 0.5}},
            "lowQualityPreset": {{"qualityLevel": 0}} {} }}}}}})",
                                             windows, presets);
        return Spawn(json)->RequireComponent<AdaptivePerformanceController>();
    }

    // Reads the record in memory, which is the one the tests also write to.
    int SavedQuality() const { return saves->SettingsData()->QualitySettings; }

    /// Frames of exactly 32 frames a second, which is 16 below the target.
    static constexpr float SlowFrame = 1.f / 32;
};

TEST_F(AdaptivePerformanceControllerTest, StartsWithThePresetNearestTheSavedLevel) {
    struct Row {
        int saved;
        std::string presets;
        int expected;
    };
    const std::vector<Row> rows = {
        {2, "", 2},
        {1, "", 1},
        {0, "", 0},
        {5, "", 2},
        // High 3 and medium 1 are both one away from 2: the better one wins.
        {2, R"(, "highQualityPreset": {"qualityLevel": 3})", 3},
    };
    for (const Row& row : rows) {
        // Written before Initialize, which picks the starting preset from it.
        saves->SettingsData()->QualitySettings = row.saved;
        const auto controller = SpawnController("[1]", row.presets);
        controller->Initialize();
        // The engine level is expected to stop at 2, while the controller reports its preset's own
        // number, 3 in the last row.
        EXPECT_EQ(QualitySettings::Level(), std::min(row.expected, 2)) << "saved " << row.saved;
        EXPECT_EQ(controller->QualityLevelDebug(), row.expected) << "saved " << row.saved;
        controller->GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(AdaptivePerformanceControllerTest, EachPresetSetsItsResolutionAndItsAntiAliasingAtOnce) {
    const auto controller = SpawnController();
    controller->Initialize();
    // A copy taken before the presets change the resolution, so both checks compare with the full
    // screen. The high preset names no percentage and keeps that size.
    const engine::Screen screen = engine::App().screen;
    EXPECT_EQ(QualitySettings::Resolution(), engine::Vec2i(screen.width, screen.height));

    controller->SetMediumSettings();

    EXPECT_EQ(QualitySettings::Level(), 1);
    EXPECT_EQ(QualitySettings::Resolution(), engine::Vec2i(screen.width / 2, screen.height / 2));
    EXPECT_EQ(QualitySettings::AntiAliasing(), QualitySettings::Levels()[1].antiAliasing);
    controller->SetLowSettings();
    EXPECT_EQ(QualitySettings::AntiAliasing(), QualitySettings::Levels()[0].antiAliasing);
    // The frame rate asked of the application is 60 although the controller's own target is 48, so
    // the two are separate numbers.
    EXPECT_EQ(engine::App().targetFrameRate, 60);
}

TEST_F(AdaptivePerformanceControllerTest, StepsDownOnlyWhenTheAverageFallsMoreThanTheOffsetBelowTheTarget) {
    struct Row {
        int target;
        int expected;
    };
    // The average is 32: 15 below a target of 47 is not enough, 16 below 48 is.
    for (const Row row : {Row{47, 2}, Row{48, 1}, Row{0, 2}}) {
        const auto controller = SpawnController("[1]", fmt::format(R"(, "targetFPS": {})", row.target));
        controller->Initialize();
        // Forty frames of 1/32 s are 1.25 s, enough to fill the 1 s window once but not twice.
        RunFrames(40, SlowFrame);
        EXPECT_FLOAT_EQ(controller->AvgFPS(), 32) << "target " << row.target;
        EXPECT_EQ(QualitySettings::Level(), row.expected) << "target " << row.target;
        EXPECT_EQ(SavedQuality(), row.expected) << "target " << row.target;
        controller->GetObject().Destroy();
        // The row with target 48 leaves level 1 in the record. Without this the next controller
        // would start there and not at 2.
        saves->SettingsData()->QualitySettings = 2;
        RunFrames(1, SlowFrame);
    }
}

TEST_F(AdaptivePerformanceControllerTest, StepsDownWindowAfterWindowToTheLowestAndThenStays) {
    // No level is negative, so -1 stands for an event not yet raised.
    int raised = -1;
    AdaptivePerformanceController::OnQualityChangeEvent().Subscribe(engine::Lifetime::Forever(),
                                                                    [&](int level) { raised = level; });
    const auto controller = SpawnController("[1, 2]");
    controller->Initialize();

    // Each batch lasts 1.25 s. The first window closes at about 1 s and the second at about 3 s,
    // so the level is still 1 after 2.5 s and has dropped to 0 by 3.75 s.
    RunFrames(40, SlowFrame);
    EXPECT_EQ(QualitySettings::Level(), 1);
    EXPECT_EQ(raised, 1);
    // The second window is 2 s, and so is every one after it.
    RunFrames(40, SlowFrame);
    EXPECT_EQ(QualitySettings::Level(), 1);
    RunFrames(40, SlowFrame);
    EXPECT_EQ(QualitySettings::Level(), 0);
    // Another 6.25 s covers about three more windows of 2 s, all too slow, and there is no lower
    // preset to go to.
    RunFrames(200, SlowFrame);
    EXPECT_EQ(QualitySettings::Level(), 0);
    EXPECT_EQ(SavedQuality(), 0);
}

TEST_F(AdaptivePerformanceControllerTest, AStepDownPassesOverAPresetThatMayNotBeChosen) {
    const auto controller =
        SpawnController("[1]", R"(, "mediumQualityPreset": {"qualityLevel": 1, "isAutoChange": false})");
    // The medium preset is barred from automatic choice, so a single window takes the level from 2
    // straight to 0.
    controller->Initialize();
    RunFrames(40, SlowFrame);
    EXPECT_EQ(QualitySettings::Level(), 0);
}

TEST_F(AdaptivePerformanceControllerTest, FramesOfNoLengthAreNotSampled) {
    const auto controller = SpawnController();
    controller->Initialize();
    // Counted as frames, the empty ones would make 80 in 1.25 s, an average of 64, and the level
    // would not drop.
    for (int frame = 0; frame < 40; ++frame) {
        launch->RunFrame(0);
        launch->RunFrame(SlowFrame);
    }
    EXPECT_FLOAT_EQ(controller->AvgFPS(), 32);
    EXPECT_EQ(QualitySettings::Level(), 1);
}

TEST_F(AdaptivePerformanceControllerTest, FramesWhileTheSceneLoaderLoadsAreLeftOut) {
    const auto controller = SpawnController("[2]");
    controller->Initialize();
    const auto loader = container->Resolve<SceneLoader>();
    loader->OnLevelStartLoading.Raise();
    // These 1.25 s pass during a load. If they counted, the 100 frames would take about 2.19 s,
    // fill the window and average about 46 instead of 64.
    RunFrames(40, SlowFrame);
    loader->OnLevelLoaded.Raise();
    RunFrames(60, 1.f / 64);
    EXPECT_FLOAT_EQ(controller->AvgFPS(), 64);
    EXPECT_EQ(QualitySettings::Level(), 2);
}

TEST_F(AdaptivePerformanceControllerTest, WithoutWindowsOrWithAutomaticQualityOffNothingIsMeasured) {
    // Each pass has one reason not to measure: first no windows with automatic quality on, then a
    // window with it off.
    for (const bool automatic : {true, false}) {
        saves->SettingsData()->AutoQualitySettings = automatic;
        const auto controller = SpawnController(automatic ? "[]" : "[1]");
        controller->Initialize();
        RunFrames(200, SlowFrame);
        EXPECT_EQ(QualitySettings::Level(), 2);
        EXPECT_EQ(controller->AvgFPS(), 0);
        controller->GetObject().Destroy();
        RunFrames();
    }
}

/// The whole game, as the program launches it.
class AdaptiveQualityLaunchTest : public EngineTest {
protected:
    // A fresh reader loads the saved data itself, so the value comes from what was stored and not
    // from a running game's record. Initialize has to come before the settings are read.
    static int SavedQuality() {
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader;
        reader.Initialize();
        return reader.SettingsData()->QualitySettings;
    }
};

TEST_F(AdaptiveQualityLaunchTest, SlowFramesStepTheQualityDownAndTheNextLaunchStartsThere) {
    LaunchGame(*launch);
    ASSERT_EQ(QualitySettings::Level(), 2);
    // Twenty frames a second, far below the display's sixty.
    for (int frame = 0; frame < 30 * 20 && QualitySettings::Level() == 2; ++frame) launch->RunFrame(0.05f);
    // The loop above gives the game up to 600 frames of 0.05 s, which is 30 s, and ends at the
    // first change of level, so the test does not depend on the exact window lengths.
    ASSERT_EQ(QualitySettings::Level(), 1);
    EXPECT_EQ(engine::Scenes::CurrentName(), "map");

    Relaunch();
    EXPECT_EQ(SavedQuality(), 1);
    LaunchGame(*launch);
    RunFrames();

    EXPECT_EQ(QualitySettings::Level(), 1);
    const engine::Screen screen = engine::App().screen;
    // The game's own medium preset draws at 0.85 of the screen, unlike the 0.5 used by the fixture
    // above.
    EXPECT_EQ(QualitySettings::Resolution(),
              engine::Vec2i(engine::ToInt(screen.width * 0.85f), engine::ToInt(screen.height * 0.85f)));
}

}  // namespace
